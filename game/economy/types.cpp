/*
 * Registers the economy's types with the registry, in groups: goods, shop views, loot boxes and
 * interstitials. RegisterEconomyTypes is the one way in, and the helpers above it are local to
 * this source. Two templates cover the types that need more than a plain Add.
 */
#include "game/types.h"

#include "engine/ui/button.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/advertiser.h"
#include "framework/core/localization/l10n.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item_types.h"
#include "game/base/crafting/crafts_service.h"
#include "game/economy/ads/interstitials_popup.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/currencies/balance_views.h"
#include "game/economy/items/chest_items.h"
#include "game/economy/items/shop_settings.h"
#include "game/economy/loot_boxes/loot_box_windows.h"
#include "game/economy/loot_boxes/loot_kinds.h"
#include "game/economy/panel/shop_element.h"
#include "game/economy/panel/shop_window.h"
#include "game/economy/views/shop_groups.h"
#include "game/economy/views/shop_popups.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/foundation/settings/interstitials.h"
#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {
namespace {

// The fold over the comma operator registers the items one by one, from left to right, so
// AddItems<GemsItem, GoldItem> adds GemsItem first.
template <class... Items>
void AddItems(TypeRegistry& types) {
  (Shops::AddShopItemType<Items>(types), ...);
}

// Registers a box together with three buttons. They are added for each box type by itself, so a
// new kind of box should come through here and not through a plain Add.
template <class Box>
void AddLootBox(TypeRegistry& types) {
  types.Add<Box>()
      .Button("ReceiveForFree", &Box::ReceiveForFree)
      .Button("ReceiveForAd", &Box::ReceiveForAd)
      .Button("Open", [](const Box& box) { Box::LogResults(box.Open()); });
}

void AddGoods(TypeRegistry& types) {
  types.Add<AdCurrency>();
  types.Add<GemsCurrency>();
  types.Add<GoldCurrency>();
  // Shop items go through AddShopItemType, unlike the currencies above, which are added as plain
  // types.
  AddItems<GemsItem, GoldItem, CommonChestItem, EpicChestItem, LegendaryChestItem>(types);
  AddItems<SkinItem, ResourceDropItem, ExpeditionMultiplyItem>(types);
  AddItems<ReinforcementItem, SpeedupItem, ResourceAdDropItem>(types);
}

void AddShopViews(TypeRegistry& types) {
  types.Add<GemsBalanceView>();
  types.Add<GoldCurrencyBalanceView>();

  // Two classes are called ShopWindow, one in UI and one in Views, so both are registered under a
  // qualified name that tells them apart.
  types.Add<UI::ShopWindow>("UI.ShopWindow");
  types.Add<ShopElement>();
  types.Add<ShopElementSettings>();
  types.Add<ShopItems>();

  // Close belongs to the base Window and is registered here by name for this window.
  types.Add<Views::ShopWindow>("Views.ShopWindow").Method("Close", &Window::Close);
  types.Add<Views::ShopGroup>();
  types.Add<Views::ShopGroupView>();
  types.Add<Views::ShopItemView>();
  types.Add<Views::ShopItemOfferPopUp>();
  types.Add<Views::ShopItemBoughtPopUp>();
}

void AddLootBoxes(TypeRegistry& types) {
  // The base box is registered as a type in its own right, beside the LegendaryChest derived from
  // it.
  AddLootBox<LootBoxes::LootBox>(types);
  AddLootBox<LegendaryChest>(types);
  types.Add<GemsLoot>();
  types.Add<GoldLoot>();
  types.Add<LevelMagnifier>();

  types.Add<BaseLootBoxView>();
  types.Add<LootBoxViewParent>();
  types.Add<LootView>();
  types.Add<LootBoxForFreeWindow>();
  types.Add<LootBoxForRewardedAdWindow>();
}

}  // namespace

void RegisterEconomyTypes(TypeRegistry& types) {
  AddGoods(types);
  AddShopViews(types);
  AddLootBoxes(types);
  types.Add<InterstitialsService>();
  types.Add<InterstitialsPopup>();
}

}  // namespace Corvane::Tarnwick
