#pragma once

#include "engine/assets/asset.h"

namespace Corvane::Tarnwick {

class CraftableLevel;

/// The timing of interstitial ads, all in seconds.
class Interstitials : public Asset {
 public:
  void Validate() const override {
    CheckField(sliderDuration >= 0.1f, "sliderDuration", "must be at least 0.1");
    CheckField(baseDelay >= 10, "baseDelay", "must be at least 10");
    CheckField(minRewardedOffset >= 1, "minRewardedOffset", "must be at least 1");
    CheckField(retryDelay >= 1, "retryDelay", "must be at least 1");
  }

  float sliderDuration = 1;
  float baseDelay = 180;
  float minRewardedOffset = 30;
  float retryDelay = 15;
  /// None is shown before this is crafted.
  const CraftableLevel* craftRequirement = nullptr;

  FIELDS(Interstitials, (Asset), (craftRequirement),
         (sliderDuration, baseDelay, minRewardedOffset, retryDelay));
};

}  // namespace Corvane::Tarnwick
