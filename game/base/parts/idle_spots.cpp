#include "game/base/parts/idle_spots.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void IdleSpots::Validate() const {
  CheckField(startGenerationQuantity >= 0, "startGenerationQuantity", "must not be negative");
  CheckField(uniformly == Clamp01(uniformly), "uniformly", "must be from 0 to 1");
  CheckField(angleRandomness == Clamp01(angleRandomness), "angleRandomness", "must be from 0 to 1");
}

IdleSpots::Spot& IdleSpots::ClaimIdleSpot() {
  EnsureFreeSpot();
  const int count = static_cast<int>(spots.size());
  int index = Random().Range(0, count);
  while (spots[index].isClaimed) index = (index + 1) % count;
  spots[index].isClaimed = true;
  return spots[index];
}

IdleSpots::Spot& IdleSpots::ClaimClosestIdleSpot(Vec3 origin) {
  EnsureFreeSpot();
  Spot& closest = *std::ranges::min_element(spots, {}, [&](const Spot& spot) {
    return std::pair(spot.isClaimed, SquaredDistance(spot.position, origin));
  });
  closest.isClaimed = true;
  return closest;
}

IdleSpots::Spot& IdleSpots::GetOrGenerateSpotAtIndex(int index) {
  if (const int missing = index + 1 - static_cast<int>(spots.size()); missing > 0) AddSpots(missing);
  return spots.at(index);
}

void IdleSpots::EnsureFreeSpot() {
  if (!std::exchange(isGenerated, true)) {
    startTheta = Random().Value();
    AddSpots(startGenerationQuantity);
  }
  if (std::ranges::all_of(spots, &Spot::IsClaimed)) AddSpots(1);
}

void IdleSpots::AddSpots(int count) {
  for (int i = 0; i < count; ++i) {
    const float draw = Random().Value();
    Spot& spot = spots.emplace_back();
    spot.center = Center();
    spot.radius = innerRadius + outerRadius * Lerp(draw, std::sqrt(draw), uniformly);
  }
  LayOut();
}

void IdleSpots::LayOut() {
  float index = 0;
  for (Spot& spot : spots) {
    const float steps = index++ + Lerp(1.0f, Random().Value(), angleRandomness);
    const float theta = 2 * kPi * (startTheta + steps / static_cast<float>(spots.size()));
    spot.position = spot.center + Vec3(std::cos(theta), 0, std::sin(theta)) * spot.radius;
  }
}

}  // namespace Corvane::Tarnwick
