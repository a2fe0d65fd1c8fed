#include "engine/navigation/avoidance.h"

#include <gtest/gtest.h>

#include "engine/navigation/plane.h"

namespace Corvane {
namespace {

// One standing neighbour in each of 16 directions, nearer and farther in no order, noticed so that the
// nearest often come after the farthest have filled every place.
TEST(AvoidanceTest, KeepsTheNearestTenHoweverTheyCome) {
  constexpr int kDirections = 16;
  constexpr int kKept = 10;
  constexpr float kContact = 0.2f;
  constexpr float kHorizon = 5;
  constexpr std::array<int, kDirections> kRank = {15, 3, 12, 0, 9, 14, 6, 1, 11, 4, 13, 8, 2, 10, 5, 7};
  const auto apart = [&](int direction) { return 1 + 0.1f * static_cast<float>(kRank[direction]); };
  const auto towards = [](int direction) {
    return YawDirection(2 * kPi * static_cast<float>(direction) / kDirections);
  };

  Avoidance avoidance(/*speed=*/1, kHorizon);
  for (int direction = 0; direction < kDirections; ++direction) {
    avoidance.Notice({towards(direction) * apart(direction), Vec2(0), kContact});
    EXPECT_EQ(avoidance.WidestGap() < kHorizon, direction + 1 >= kKept) << direction;
  }
  EXPECT_NEAR(avoidance.WidestGap(), 1 + 0.1f * (kKept - 1) - kContact, 1e-5f);
  for (int direction = 0; direction < kDirections; ++direction) {
    const float free = avoidance.FreeDistance(towards(direction), Avoidance::Purpose::Braking);
    EXPECT_NEAR(free, kRank[direction] < kKept ? apart(direction) - kContact : kHorizon, 1e-4f) << direction;
  }
}

}  // namespace
}  // namespace Corvane
