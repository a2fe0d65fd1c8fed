#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/shop/pricing.h"

/// The stored form of an item's pricings: a JSON list with one object for each.
namespace Corvane::Shops {

std::string PricingsText(std::span<const Pricing> pricings);
/// Throws when the text is no such list.
std::vector<PricingState> ParsePricingStates(std::string_view text);

}  // namespace Corvane::Shops
