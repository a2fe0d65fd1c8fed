/*
 * Routes a purchase by the currency of the item's first available pricing. The first buyer in the
 * list that accepts it gets the item, so their order decides between several.
 */
#include "framework/shop/shop.h"

#include "engine/core/log.h"
#include "framework/shop/buyer.h"

namespace Corvane::Shops {

void Shop::Buy(ShopItem& item) {
  const Currency* currency = item.CurrentCurrency();
  if (!currency) return Log::Error("Shop item {} cannot be bought: no pricing is available", item.Id());

  for (IBuyer* buyer : buyers) {
    if (buyer->AcceptCurrency(*currency)) return buyer->Buy(item);
  }
  Log::Error("Shop item {} cannot be bought: no buyer accepts {}", item.Id(), currency->AssetName());
}

}  // namespace Corvane::Shops
