#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Corvane::Tarnwick {

class CraftableParasaurolophus;
class ExpeditionMultiplyItem;
class Resource;

class ExpeditionSettings : public Asset {
 public:
  void Validate() const override {
    CheckField(price >= 0, "price", "must not be negative");
    CheckField(duration > 0, "duration", "must be above 0");
    CheckField(0 <= packageRange.x && packageRange.x <= packageRange.y && packageRange.y <= 1, "packageRange",
               "must rise within 0 to 1");
  }

  const CraftableParasaurolophus* craftableDino = nullptr;
  std::vector<const Resource*> gainResources;
  const Resource* priceResource = nullptr;
  int price = 0;
  /// Seconds spent outside the city.
  float duration = 0;
  /// The range of the fraction that sizes an expedition's haul.
  Vec2 packageRange{0};
  ExpeditionMultiplyItem* shopItem = nullptr;
  /// Multiplies the haul after an ad.
  int adFactor = 2;

  FIELDS(ExpeditionSettings, (Asset),
         (craftableDino, gainResources, priceResource, price, duration, packageRange), (shopItem, adFactor));
};

}  // namespace Corvane::Tarnwick
