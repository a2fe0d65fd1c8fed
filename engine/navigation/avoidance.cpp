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
/// The direction of each swerve to the right, from straight ahead.
const std::array<Vec2, kSwerveSteps + 1> kSwerves = [] {
  std::array<Vec2, kSwerveSteps + 1> swerves;
  for (int step = 0; step <= kSwerveSteps; ++step)
    swerves[step] = YawDirection(kSwerveStep * static_cast<float>(step));
  return swerves;
}();

// A way that is shut from the start costs 1. With everyone keeping right, opposing groups form lanes.
constexpr float kCostPerRadianSwerved = 0.2f;
constexpr float kCostPerRadianChanged = 0.4f;
constexpr float kCostOfLeft = 0.2f;

/// `direction` turned by `turn`, which is the direction of a yaw.
Vec2 Swerved(Vec2 direction, Vec2 turn) {
  return {direction.x * turn.y + direction.y * turn.x, direction.y * turn.y - direction.x * turn.x};
}

}  // namespace

void Avoidance::Kept::Set(size_t at, const Neighbour& neighbour, float apartMetres) {
  offsetX[at] = neighbour.offset.x;
  offsetY[at] = neighbour.offset.y;
  velocityX[at] = neighbour.velocity.x;
  velocityY[at] = neighbour.velocity.y;
  contact[at] = neighbour.contact;
  apart[at] = apartMetres;
}

// Only the small list of gaps is kept in order: the nearest are weighed all at once, in whatever order.
void Avoidance::Notice(const Neighbour& neighbour) {
  const float apart = glm::length(neighbour.offset);
  const float gap = apart - neighbour.contact;
  if (gap >= WidestGap()) return;
  // When all places are taken, the widest gives up its own.
  const uint8_t at = count < kMostKept ? static_cast<uint8_t>(count) : keptAt[kMostKept - 1];
  count = std::min(count + 1, kMostKept);
  size_t place = count - 1;
  for (; place > 0 && gaps[place - 1] > gap; --place) {
    gaps[place] = gaps[place - 1];
    keptAt[place] = keptAt[place - 1];
  }
  gaps[place] = gap;
  keptAt[place] = at;
  kept.Set(at, neighbour, apart);
}

// Without branches, so that all the neighbours are weighed four at a time.
float Avoidance::FreeDistance(Vec2 direction, Purpose purpose) const {
  const bool isSteering = purpose == Purpose::Steering;
  const float margin = isSteering ? kElbowRoomMetres : 0;
  std::array<float, kLanes> free;
  for (size_t i = 0; i < kLanes; ++i) {
    const float apart = kept.apart[i], contact = kept.contact[i];
    const bool isFollowed = isSteering && kept.velocityX[i] * direction.x + kept.velocityY[i] * direction.y >
                                              kFollowedShare * speed;
    const float reach = std::min(contact + margin, apart * kGive);
    const float outside = apart * apart - reach * reach;
    // Catching up is no excuse for staying inside someone.
    const bool isInside = apart < contact * kGive;
    const float closingX = direction.x * speed - (isInside ? 0 : kept.velocityX[i]);
    const float closingY = direction.y * speed - (isInside ? 0 : kept.velocityY[i]);
    const float approach = closingX * kept.offsetX[i] + closingY * kept.offsetY[i];
    const float discriminant = approach * approach - (closingX * closingX + closingY * closingY) * outside;
    const float seconds = outside / (approach + std::sqrt(std::max(discriminant, 0.0f)));
    free[i] = !isFollowed && approach > 0 && discriminant > 0 ? seconds * speed : horizon;
  }
  return std::min(horizon, std::ranges::min(free));
}

float Avoidance::ChooseYaw(const NavMesh& mesh, const NavPoint& from, float wanted, float previous) const {
  const Vec2 ahead = YawDirection(wanted);
  const float freeAhead = FreeDistance(ahead, Purpose::Steering);
  if (freeAhead >= horizon) return wanted;

  float best = 0;
  float least = std::numeric_limits<float>::max();
  const auto consider = [&](int step) {
    const float swerve = kSwerveStep * static_cast<float>(step);
    const float bother = std::abs(swerve) * kCostPerRadianSwerved + (swerve < 0 ? kCostOfLeft : 0) +
                         std::abs(TurnBetween(previous, wanted + swerve)) * kCostPerRadianChanged;
    if (bother >= least) return;
    // Beyond its nearest approach to the goal, more room is of no use.
    const Vec2 turn = kSwerves[std::abs(step)];
    const float needed = std::max(horizon * turn.y, std::min(horizon, kShortestSidestepMetres));
    const auto cost = [&](float free) { return bother + 1 - free / needed; };
    const Vec2 direction = Swerved(ahead, step < 0 ? Vec2(-turn.x, turn.y) : turn);
    float free = std::min(step == 0 ? freeAhead : FreeDistance(direction, Purpose::Steering), needed);
    if (step != 0 && cost(free) < least) free = mesh.ClearDistance(from, direction, free);
    if (cost(free) >= least) return;
    least = cost(free);
    best = swerve;
  };
  consider(0);
  for (int step = 1; step <= kSwerveSteps; ++step) {
    consider(step);
    consider(-step);
  }
  return wanted + best;
}

}  // namespace Corvane
