/*
 * Pairs the authored slots with items by position, skins in one pass and supply drops in another,
 * and hands each item to the slot's ShopElement. Both passes run on every refresh, and the two
 * reward signals close the window.
 */
#include "game/economy/panel/shop_window.h"

#include "game/economy/items/shop_settings.h"
#include "game/economy/panel/shop_element.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/ui/widgets/resource_list.h"

namespace Corvane::Tarnwick::UI {
namespace {

constexpr size_t kSkinsPerRarity = 6;

}  // namespace

void ShopWindow::Init(const ShopItems& shopItems, const AirdropSettings& airdropSettings, SignalBus& bus) {
  items = &shopItems;
  airdrops = &airdropSettings;
  whileAlive += bus.Subscribe<RewardSkinSignal>(this, &ShopWindow::Close);
  whileAlive += bus.Subscribe<RewardSuppliesSignal>(this, &ShopWindow::Close);
}

void ShopWindow::Refresh() {
  FillSkinSlots();
  FillSupplySlots();
}

void ShopWindow::FillSkinSlots() {
  const auto slots = skinsRect->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slot 5 takes legendary skin 5, slot 6 takes rare skin 0 and slot 7 takes rare skin 1.
    const auto& skins = i < kSkinsPerRarity ? items->legendarySkins : items->rareSkins;
    slots[i]->Get<ShopElement>().SetupUI(*skins.at(i % kSkinsPerRarity));
  }
}

void ShopWindow::FillSupplySlots() {
  const auto slots = suppliesRect->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    ResourceDropItem* drop = items->supplyDrops.at(i);
    slots[i]->Get<ShopElement>().SetupUI(*drop);
    // The drop's contents are optional on both sides: a slot without a list is passed over, and a
    // drop without a sample shows empty amounts.
    if (auto* contents = slots[i]->FindInChildren<ResourceList>(Among::All)) {
      contents->Show(airdrops->SampleSupplydrop(drop).value_or(ResourceAmounts()));
    }
  }
}

}  // namespace Corvane::Tarnwick::UI
