/*
 * Loads the shop's items once, at construction, and answers look-ups from a map of plain pointers
 * that it does not own.
 */
#include "framework/shop/shop_items_storage.h"

#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Shops {

ShopItemsStorage::ShopItemsStorage() {
  for (ShopItem* item : Resources::Current().LoadAll<ShopItem>(ShopPath::kItems)) {
    // `emplace` changes nothing when the id is taken and returns the entry already there, so the
    // error can name both assets.
    const auto [holder, isNew] = items.emplace(item->Id(), item);
    if (!isNew) {
      throw DataError(item->AssetPath(), item->AssetName(), "id",
                      "is also that of " + holder->second->AssetPath());
    }
  }
}

ShopItem* ShopItemsStorage::ItemFor(std::string_view id) const {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second;
}

std::vector<ShopItem*> ShopItemsStorage::ItemsFor(const Currency& currency) const {
  std::vector<ShopItem*> priced;
  // The map is sorted, so the result comes in id order.
  for (const auto& [id, item] : items) {
    if (item->AvailableFor(currency)) priced.push_back(item);
  }
  return priced;
}

}  // namespace Corvane::Shops
