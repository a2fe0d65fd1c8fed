#include "engine/navigation/crowd.h"

#include <algorithm>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/plane.h"
#include "engine/navigation/walker.h"
#include "engine/scene/scenes.h"

namespace Corvane {
namespace {

constexpr int kPlansPerFrame = 24;
constexpr int kReconsideredPerFrame = 2;
constexpr float kSightMetres = 4;
/// About how far a walker may have come since the frame began.
constexpr float kStrideMetres = 0.15f;

constexpr int kSpotRings = 8;
constexpr int kSpotsPerRing = 16;
constexpr float kSpotGapMetres = 0.15f;

bool IsStanding(const Walker* walker) { return walker->GetState() == Walker::State::Standing; }

}  // namespace

Crowd::Crowd(Engine& engine) : step(engine.During(Phase::Agents, [this] { Step(Time::Delta()); })) {}

NavSurface* Crowd::Surface() {
  if (!surface) surface = FindInScenes<NavSurface>();
  return surface.Get();
}

void Crowd::Step(float seconds) {
  for (Walker* walker : walkers) walker->FollowObject();
  if (std::ranges::all_of(walkers, IsStanding)) return;
  if (!Surface()) {
    for (Walker* walker : walkers) walker->Halt();
    return;
  }
  mesh = &surface->GetMesh();
  plansThisFrame = 0;
  SortByX();
  for (Walker* walker : walkers) {
    if (!IsStanding(walker)) walker->Step(*this, seconds);
  }
}

void Crowd::SortByX() {
  byX.clear();
  for (size_t i = 0; i < walkers.size(); ++i)
    byX.push_back({walkers[i]->Position(), walkers[i]->Radius(), i});
  largestRadius = std::ranges::max(byX, {}, &Place::radius).radius;
  std::ranges::sort(byX, {}, [](const Place& place) { return std::pair(place.position.x, place.walker); });
}

float Crowd::GroundHeight() const { return surface->Height(); }

float Crowd::Clearance() const { return surface->Clearance(); }

bool Crowd::TakeTurnToPlan() { return plansThisFrame++ < kPlansPerFrame; }

bool Crowd::TakeTurnToReconsider() { return plansThisFrame < kReconsideredPerFrame && TakeTurnToPlan(); }

void Crowd::ShowNeighbours(const Walker& walker, float scale, Avoidance& avoidance) const {
  const Vec2 at = walker.Position();
  const float radius = walker.Radius();
  float sight = kSightMetres;
  const auto show = [&](const Place& place) {
    if (std::abs(place.position.y - at.y) > sight) return;
    const Walker& other = *walkers[place.walker];
    if (&other == &walker) return;
    avoidance.Notice({other.Position() - at, other.Intent(), (radius + place.radius) * scale});
    sight = std::min(kSightMetres, avoidance.WidestGap() + (radius + largestRadius) * scale + kStrideMetres);
  };

  // Outwards on both sides at once: in a throng the nearest come early, and the rest need not be looked at.
  auto right = std::ranges::partition_point(byX, [&](const Place& p) { return p.position.x < at.x; });
  auto left = std::make_reverse_iterator(right);
  while (true) {
    const bool seesRight = right != byX.end() && right->position.x <= at.x + sight;
    const bool seesLeft = left != byX.rend() && left->position.x >= at.x - sight;
    if (!seesRight && !seesLeft) return;
    if (seesRight) show(*right++);
    if (seesLeft) show(*left++);
  }
}

bool Crowd::IsStoodOn(Vec2 spot, const Walker& walker) const {
  return std::ranges::any_of(walkers, [&](const Walker* other) {
    return IsStanding(other) && glm::distance(other->Position(), spot) < walker.Radius() + other->Radius();
  });
}

bool Crowd::IsClaimed(Vec2 spot, const Walker& walker, float gap) const {
  return std::ranges::any_of(walkers, [&](const Walker* other) {
    const std::optional<Vec2> claimed = other->ClaimedSpot();
    return other != &walker && claimed &&
           glm::distance(*claimed, spot) < walker.Radius() + other->Radius() + gap;
  });
}

Vec2 Crowd::FreeSpotNear(const NavPoint& end, Vec2 destination, const Walker& walker) const {
  Vec2 best = end.position;
  if (!IsClaimed(best, walker, 0)) return best;

  const float towardsWalker = YawOf(walker.Position() - end.position);
  float least = std::numeric_limits<float>::max();
  for (int ring = 1; ring <= kSpotRings; ++ring) {
    const float distance = static_cast<float>(ring) * (walker.Radius() + kSpotGapMetres * 0.6f);
    for (int i = 0; i < kSpotsPerRing; ++i) {
      const Vec2 direction = YawDirection(towardsWalker + 2 * kPi * static_cast<float>(i) / kSpotsPerRing);
      const Vec2 spot = mesh->Slide(end, end.position + direction * distance);
      const float cost = glm::distance(spot, destination) + glm::distance(spot, walker.Position()) / 3;
      if (cost >= least || IsClaimed(spot, walker, kSpotGapMetres)) continue;
      least = cost;
      best = spot;
    }
  }
  return best;
}

}  // namespace Corvane
