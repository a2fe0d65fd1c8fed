#pragma once

namespace Corvane::Shops {

class ShopItem;

/// Fired after the item has granted its reward.
struct ItemBoughtSucceeded {
  ShopItem* item = nullptr;
};

struct ItemBoughtFailed {
  ShopItem* item = nullptr;
};

}  // namespace Corvane::Shops
