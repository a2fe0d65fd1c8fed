/*
 * Sets up loot boxes in two stages. While bindings are installed, the signal is declared and each
 * box asset is bound; when the container is built, a helper injects the boxes, loot types and
 * magnifiers.
 */
#include "framework/lootbox/loot_box_installer.h"

#include "engine/assets/resources.h"
#include "engine/inject/signal_bus.h"
#include "framework/lootbox/loot_box.h"

namespace Corvane::LootBoxes {
namespace {

constexpr std::string_view kBoxesPath = "LootBoxes/Types";
constexpr std::string_view kLootTypesPath = "LootBoxes/LootTypes";
constexpr std::string_view kMagnifiersPath = "LootBoxes/Magnifiers";

/// Injects the assets when the container is built: they may need what later modules bind.
class LootAssetsInjection {
 public:
  void Init(Container& container) {
    for (const std::string_view path : {kBoxesPath, kLootTypesPath, kMagnifiersPath}) {
      for (Asset* asset : Resources::Current().LoadAll<Asset>(path)) container.InjectAuthored(*asset);
    }
  }
};

}  // namespace

void LootBoxInstaller::InstallBindings(Container& container) {
  // `SignalBus` is resolved right here, so it must be bound before this installer runs.
  container.Resolve<SignalBus>().Declare<ReceiveLootBox>();
  for (LootBox* box : Resources::Current().LoadAll<LootBox>(kBoxesPath)) container.BindByActualType(*box);
  // Nothing here asks for the helper, so a lazy binding would leave the assets without injection.
  container.Bind<LootAssetsInjection>().NonLazy();
}

}  // namespace Corvane::LootBoxes
