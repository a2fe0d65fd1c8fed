// tarnwick-ids: prints every identifier by which a save can know the shipped assets, each with what holds it.
// tools/check-ids works from this.
#include <fmt/format.h>

#include "app/app.h"
#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_data.h"
#include "engine/core/log.h"
#include "framework/core/flow/scene_names.h"
#include "framework/shop/shop_item.h"
#include "game/foundation/identifiers/unique_id_asset.h"
#include "game/foundation/settings/craftable.h"
#include "game/tutorials/tutorial_node.h"

namespace Corvane::Tarnwick {
namespace {

// The tab sets the holder apart, so a path with spaces in it still reads as one field.
void Print(std::string_view kind, std::string_view id, std::string_view holder) {
  fmt::print("{} {}\t{}\n", kind, id, holder);
}

void PrintScene(const TemplateData& scene) {
  for (const auto& [id, holder] : scene.Identifiers()) Print("object", id, holder);

  // Object identifiers come straight from the data, but tutorial nodes are found as components, so
  // the scene has to be built. `root` owns that tree, and the node pointers are good only while it
  // lives.
  const std::unique_ptr<Object> root = scene.Build(TemplateData::Use::Scene);
  for (const ITutorialNode* node : root->FindAllInChildren<ITutorialNode>(Among::All)) {
    // The interface gives no way to the object, so this casts across to Component; a node that is
    // no component would throw std::bad_cast.
    Print("step", node->ID(), dynamic_cast<const Component&>(*node).Owner().Parent()->Path());
  }
}

void PrintAsset(const Asset& asset) {
  if (const auto* id = dynamic_cast<const UniqueIDAsset*>(&asset)) {
    Print("asset", id->Value(), asset.AssetPath());
  } else if (const auto* item = dynamic_cast<const Shops::ShopItem*>(&asset)) {
    Print("item", item->Id(), asset.AssetPath());
  } else if (const auto* level = dynamic_cast<const CraftableLevel*>(&asset)) {
    // The index counts from zero and the printed number from one: index 0 of craftable "abc" gives
    // "abc#1".
    Print("level", fmt::format("{}#{}", level->Craftable()->ID(), level->LevelIndex() + 1),
          asset.AssetPath());
  }
}

void PrintAll() {
  Engine engine({.assetFolders = ShippedAssetFolders()});
  Resources& resources = Resources::Current();
  RegisterAppTypes(resources.Types());

  PrintScene(*resources.FindTemplateData(fmt::format("Scenes/{}", SceneNames::kGame)));
  // The results are dropped, because the next loop asks for the loaded assets as a whole.
  for (const char* folder : {"Settings", "Shop"}) resources.LoadAll<Asset>(folder);
  for (const Asset* asset : resources.LoadedAssets()) PrintAsset(*asset);
}

}  // namespace
}  // namespace Corvane::Tarnwick

int main() { return Corvane::Log::Guard(Corvane::Tarnwick::PrintAll) ? EXIT_SUCCESS : EXIT_FAILURE; }
