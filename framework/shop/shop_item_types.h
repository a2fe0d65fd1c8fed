#pragma once

#include "engine/assets/type_registry.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Shops {

/// Registers a class of shop item, with the inspector button that they all have.
template <std::derived_from<ShopItem> T>
TypeRegistry::Entry<T> AddShopItemType(TypeRegistry& types) {
  return types.Add<T>().Button("ResetSavesToCurrentState", &ShopItem::ResetSavesToCurrentState);
}

}  // namespace Corvane::Shops
