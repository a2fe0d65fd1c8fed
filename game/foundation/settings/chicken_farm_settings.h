/*
 * Holds the values of the chicken farm and checks them: the time must be above 0 and each
 * percentage at most 100. The percentages are checked separately, so 60 and 70 pass together.
 */
#pragma once

#include "engine/assets/asset.h"

namespace Corvane::Tarnwick {

class Resource;

class ChickenFarmSettings : public Asset {
 public:
  void Validate() const override {
    CheckField(timeToReady > 0, "timeToReady", "must be above 0");
    CheckField(percentToNormalChicken <= 100, "percentToNormalChicken", "must be at most 100");
    CheckField(percentToBigChicken <= 100, "percentToBigChicken", "must be at most 100");
  }

  /// Minutes for one batch.
  float timeToReady = 0;
  int percentToNormalChicken = 0;
  int percentToBigChicken = 0;
  const Resource* resource = nullptr;

  FIELDS(ChickenFarmSettings, (Asset), (timeToReady, percentToNormalChicken, percentToBigChicken, resource),
         ());
};

}  // namespace Corvane::Tarnwick
