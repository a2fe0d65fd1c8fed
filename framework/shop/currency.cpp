#include "framework/shop/currency.h"

#include <fmt/format.h>

#include "framework/shop/shop_item.h"

namespace Corvane::Shops {

std::string Currency::GetPriceTextFor(const ShopItem& item) const {
  const Pricing* pricing = item.CurrentPricing();
  return pricing ? fmt::format("{}{}", name, pricing->Price()) : name;
}

}  // namespace Corvane::Shops
