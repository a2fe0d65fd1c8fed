#include "engine/navigation/avoidance.h"

#include <algorithm>

#include "engine/navigation/plane.h"

namespace Corvane {
namespace {

constexpr float kElbowRoomMetres = 0.07f;
constexpr int kSwerveSteps = 15;
constexpr float kSwerveStep = glm::radians(6.0f);
/// To a walker that touches another, that one is this much smaller, so that it can edge round them.
constexpr float kGive = 0.99f;
/// Whoever goes its way at this share of its speed is followed: trying to overtake makes a crowd weave.
constexpr float kFollowedShare = 0.27f;
constexpr float kShortestSidestepMetres = 1.8f;

// A way that is shut from the start costs 1. With everyone keeping right, opposing groups form lanes.
constexpr float kCostPerRadianSwerved = 0.2f;
constexpr float kCostPerRadianChanged = 0.4f;
constexpr float kCostOfLeft = 0.2f;

}  // namespace

void Avoidance::Notice(const Neighbour& neighbour) {
  const Noticed noticed{neighbour, glm::length(neighbour.offset)};
  if (noticed.Gap() >= WidestGap()) return;
  count = std::min(count + 1, neighbours.size());
  size_t place = count - 1;
  for (; place > 0 && neighbours[place - 1].Gap() > noticed.Gap(); --place)
    neighbours[place] = neighbours[place - 1];
  neighbours[place] = noticed;
}

float Avoidance::FreeDistance(float yaw, Purpose purpose) const {
  const float margin = purpose == Purpose::Steering ? kElbowRoomMetres : 0;
  const Vec2 direction = YawDirection(yaw);
  float free = horizon;
  for (const auto& [neighbour, apart] : std::span(neighbours).first(count)) {
    const auto& [offset, velocity, contact] = neighbour;
    if (purpose == Purpose::Steering && glm::dot(velocity, direction) > kFollowedShare * speed) continue;
    const float reach = std::min(contact + margin, apart * kGive);
    const float outside = apart * apart - reach * reach;
    // Catching up is no excuse for staying inside someone.
    const Vec2 closing = direction * speed - (apart < contact * kGive ? Vec2(0) : velocity);
    const float approach = glm::dot(closing, offset);
    const float discriminant = approach * approach - glm::dot(closing, closing) * outside;
    if (approach > 0 && discriminant > 0) {
      const float seconds = outside / (approach + std::sqrt(discriminant));
      free = std::min(free, seconds * speed);
    }
  }
  return free;
}

float Avoidance::ChooseYaw(const NavMesh& mesh, const NavPoint& from, float wanted, float previous) const {
  if (FreeDistance(wanted, Purpose::Steering) >= horizon) return wanted;

  float best = 0;
  float least = std::numeric_limits<float>::max();
  const auto consider = [&](float swerve) {
    const float yaw = wanted + swerve;
    const float bother = std::abs(swerve) * kCostPerRadianSwerved + (swerve < 0 ? kCostOfLeft : 0) +
                         std::abs(TurnBetween(previous, yaw)) * kCostPerRadianChanged;
    if (bother >= least) return;
    // Beyond its nearest approach to the goal, more room is of no use.
    const float needed = std::max(horizon * std::cos(swerve), std::min(horizon, kShortestSidestepMetres));
    const auto cost = [&](float free) { return bother + 1 - free / needed; };
    float free = std::min(FreeDistance(yaw, Purpose::Steering), needed);
    if (swerve != 0 && cost(free) < least) free = mesh.ClearDistance(from, YawDirection(yaw), free);
    if (cost(free) >= least) return;
    least = cost(free);
    best = swerve;
  };
  consider(0);
  for (int step = 1; step <= kSwerveSteps; ++step) {
    consider(kSwerveStep * static_cast<float>(step));
    consider(-kSwerveStep * static_cast<float>(step));
  }
  return wanted + best;
}

}  // namespace Corvane
