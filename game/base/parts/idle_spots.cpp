/*
 * Hands out waiting places on a ring and grows it on demand. Both kinds of claim go through
 * `Claim`, which differs only in the picker it is given. Spots sit in a deque that only grows at
 * its end, so references held by callers stay valid, though `LayOut` may move the spots'
 * positions.
 */
#include "game/base/parts/idle_spots.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void IdleSpots::Validate() const {
  CheckField(startGenerationQuantity >= 0, "startGenerationQuantity", "must not be negative");
  // A value equals its own clamp only within the range, and NaN fails as well.
  CheckField(uniformly == Clamp01(uniformly), "uniformly", "must be from 0 to 1");
  CheckField(angleRandomness == Clamp01(angleRandomness), "angleRandomness", "must be from 0 to 1");
}

IdleSpots::Spot& IdleSpots::ClaimIdleSpot() {
  return Claim([this] { return RandomFreeSpot(); });
}

IdleSpots::Spot& IdleSpots::ClaimClosestIdleSpot(Vec3 origin) {
  return Claim([&] { return ClosestFreeSpot(origin); });
}

IdleSpots::Spot& IdleSpots::GetOrGenerateSpotAtIndex(int index) {
  // With 2 spots, index 4 adds 3, while index 1 adds none and moves nothing.
  if (const int missing = index + 1 - static_cast<int>(spots.size()); missing > 0) AddSpots(missing);
  return spots.at(index);
}

IdleSpots::Spot& IdleSpots::Claim(const std::function<Spot*()>& pick) {
  GenerateLazy();
  Spot* spot = pick();
  if (!spot) {
    AddSpots(1);
    // The added spot is unclaimed, so the second pick has one to find.
    spot = pick();
  }
  if (!spot) throw std::logic_error("There is no more idle spots");
  spot->isClaimed = true;
  return *spot;
}

IdleSpots::Spot* IdleSpots::RandomFreeSpot() {
  const int count = static_cast<int>(spots.size());
  // The scan wraps round from a random start: with 5 spots and a start of 3 it tries 3, 4, 0, 1,
  // 2.
  const int first = count > 0 ? Random().Range(0, count) : 0;
  for (int i = 0; i < count; ++i) {
    if (Spot& spot = spots[(first + i) % count]; !spot.isClaimed) return &spot;
  }
  return nullptr;
}

IdleSpots::Spot* IdleSpots::ClosestFreeSpot(Vec3 origin) {
  const auto closest = std::ranges::min_element(spots, {}, [&](const Spot& spot) {
    // False sorts before true, so a free spot wins over a nearer claimed one. A claimed result
    // means that none is free.
    return std::pair(spot.isClaimed, SquaredDistance(spot.position, origin));
  });
  return closest == spots.end() || closest->isClaimed ? nullptr : &*closest;
}

void IdleSpots::GenerateLazy() {
  if (std::exchange(isGenerated, true)) return;
  startTheta = Random().Value();
  AddSpots(startGenerationQuantity);
}

void IdleSpots::AddSpots(int count) {
  for (int i = 0; i < count; ++i) spots.emplace_back().center = Center();
  LayOut();
}

void IdleSpots::LayOut() {
  float index = 0;
  for (Spot& spot : spots) {
    // The radius is drawn once, but angles are set again for all spots, since their share of the
    // turn shrinks as the ring grows.
    if (!std::exchange(spot.isAligned, true)) {
      const float draw = Random().Value();
      spot.radius = innerRadius + outerRadius * Lerp(draw, std::sqrt(draw), uniformly);
    }
    // Each spot stays in its own slice: without randomness, 4 spots stand at 1, 2, 3 and 4
    // quarters past `startTheta`.
    const float steps = index++ + Lerp(1.0f, Random().Value(), angleRandomness);
    const float theta = 2 * kPi * (startTheta + steps / static_cast<float>(spots.size()));
    spot.position = spot.center + Vec3(std::cos(theta), 0, std::sin(theta)) * spot.radius;
  }
}

}  // namespace Corvane::Tarnwick
