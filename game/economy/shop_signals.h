#pragma once

namespace Corvane::Shops {
class ShopItem;
}

namespace Corvane::Tarnwick {

struct SwitchToShop {};

struct ShowItemOffer {
  Shops::ShopItem* item = nullptr;
};

struct NotEnoughCurrencyForItem {
  /// What could not be paid for.
  Shops::ShopItem* mainItem = nullptr;
  /// The pack that covers the shortfall.
  Shops::ShopItem* additionalItem = nullptr;
};

}  // namespace Corvane::Tarnwick
