#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Shops {

class Currency;
class ShopItem;

namespace ShopPath {
inline constexpr std::string_view kItems = "Shop/Items";
inline constexpr std::string_view kCurrencies = "Shop/Currencies";
}  // namespace ShopPath

/// Every item of the shop, by its id.
class ShopItemsStorage {
 public:
  /// Throws when two items share an id.
  ShopItemsStorage();

  const std::map<std::string, ShopItem*, std::less<>>& ShopItems() const { return items; }
  /// Null for an unknown id.
  ShopItem* ItemFor(std::string_view id) const;
  std::vector<ShopItem*> ItemsFor(const Currency& currency) const;

 private:
  std::map<std::string, ShopItem*, std::less<>> items;
};

}  // namespace Corvane::Shops
