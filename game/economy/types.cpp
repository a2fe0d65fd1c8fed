#include "game/types.h"

#include "framework/shop/shop_item_types.h"
#include "game/economy/currencies/balance_views.h"
#include "game/economy/items/chest_items.h"
#include "game/economy/items/shop_settings.h"
#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {
namespace {

template <class... Items>
void AddItems(TypeRegistry& types) {
  (Shops::AddShopItemType<Items>(types), ...);
}

}  // namespace

void RegisterEconomyTypes(TypeRegistry& types) {
  types.Add<AdCurrency>();
  types.Add<GemsCurrency>();
  types.Add<GoldCurrency>();
  types.Add<GemsBalanceView>();
  types.Add<GoldCurrencyBalanceView>();

  AddItems<GemsItem, GoldItem, CommonChestItem, EpicChestItem, LegendaryChestItem>(types);
  AddItems<SkinItem, ResourceDropItem, ExpeditionMultiplyItem>(types);
  AddItems<ReinforcementItem, SpeedupItem, ResourceAdDropItem>(types);
  types.Add<ShopItems>();
  types.Add<ShopElementSettings>();
}

}  // namespace Corvane::Tarnwick
