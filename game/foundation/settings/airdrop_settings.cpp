/*
 * Draws what airdrops hold and when they come. Airdrop amounts and the schedule are random, while
 * the amounts of a supply drop are fixed, although both go through a `SampleRanges`.
 */
#include "game/foundation/settings/airdrop_settings.h"

#include "engine/scene/engine.h"
#include "game/foundation/tools/has_duplicates.h"

namespace Corvane::Tarnwick {

ResourceAmounts AirdropSettings::SampleRanges(const std::vector<RangePair>& pairs) {
  ResourceAmounts amounts;
  // A range of 2 and 5 gives 2, 3 or 4.
  for (const auto& [resource, range] : pairs) amounts.Insert(resource, Random().Range(range.x, range.y));
  return amounts;
}

ResourceAmounts AirdropSettings::SampleRanges(const std::vector<IntPair>& pairs) {
  ResourceAmounts amounts;
  for (const auto& [resource, quantity] : pairs) amounts.Insert(resource, quantity);
  return amounts;
}

std::optional<ResourceAmounts> AirdropSettings::SampleSupplydrop(const ResourceDropItem* shopItem) const {
  const auto supply = std::ranges::find(supplyRanges, shopItem, &ShopItemPair::item);
  // An item that is listed with no pairs gives empty amounts instead, so a caller can tell the two
  // cases apart.
  if (supply == supplyRanges.end()) return std::nullopt;
  return SampleRanges(supply->ranges);
}

float AirdropSettings::SampleSchedule() const { return Random().Range(scheduleRange.x, scheduleRange.y); }

void AirdropSettings::Validate() const {
  CheckField(0 <= scheduleRange.x && scheduleRange.x <= scheduleRange.y, "scheduleRange",
             "must rise from 0 or more");
  CheckField(!HasDuplicates(airdropRanges, &RangePair::resource), "airdropRanges", "lists a resource twice");
  // Checked entry by entry: two items may hold the same resource.
  for (const ShopItemPair& supply : supplyRanges) {
    CheckField(!HasDuplicates(supply.ranges, &IntPair::resource), "supplyRanges", "lists a resource twice");
  }
}

}  // namespace Corvane::Tarnwick
