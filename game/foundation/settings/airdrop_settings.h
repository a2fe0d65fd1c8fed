#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "game/foundation/settings/resource_amounts.h"

namespace Corvane::Tarnwick {

class CraftableLevel;
class ResourceDropItem;

/// When airdrops come and what they hold. No resource stands twice in one list.
class AirdropSettings : public Asset {
 public:
  struct RangePair {
    const Resource* resource = nullptr;
    /// From the first up to, not including, the second.
    Vec2Int quantityRange{0};

    FIELDS(RangePair, (), (resource, quantityRange), ());
  };

  struct IntPair {
    const Resource* resource = nullptr;
    int quantity = 0;

    FIELDS(IntPair, (), (resource, quantity), ());
  };

  struct ShopItemPair {
    const ResourceDropItem* item = nullptr;
    std::vector<IntPair> ranges;

    FIELDS(ShopItemPair, (), (item, ranges), ());
  };

  static ResourceAmounts SampleRanges(const std::vector<RangePair>& pairs);
  static ResourceAmounts SampleRanges(const std::vector<IntPair>& pairs);

  ResourceAmounts SampleAirdrop() const { return SampleRanges(airdropRanges); }
  /// What all the boxes of a bought drop hold together; nothing for an item that has no entry.
  std::optional<ResourceAmounts> SampleSupplydrop(const ResourceDropItem* shopItem) const;
  /// Seconds until the next airdrop.
  float SampleSchedule() const;

  void Validate() const override;

  /// No airdrop comes before this is crafted.
  const CraftableLevel* requiredCraft = nullptr;

 private:
  Vec2 scheduleRange{0};
  std::vector<RangePair> airdropRanges;
  std::vector<ShopItemPair> supplyRanges;

  FIELDS(AirdropSettings, (Asset), (requiredCraft, scheduleRange, airdropRanges), (supplyRanges));
};

}  // namespace Corvane::Tarnwick
