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
/// The plane is cut into rows along x this high, so that a walker looks only at those in the rows nearest it.
constexpr float kRowMetres = 2;

/// Rows further out than this, some 20 km, count as the outermost, and a place that is not a number as the
/// first.
constexpr float kOutermostRow = 10'000;

int RowOf(float z) {
  const float row = std::floor(z / kRowMetres);
  return row > -kOutermostRow ? static_cast<int>(std::min(row, kOutermostRow))
                              : -static_cast<int>(kOutermostRow);
}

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
  SortIntoRows();
  for (size_t i = 0; i < walkers.size(); ++i) {
    Walker& walker = *walkers[i];
    if (IsStanding(&walker)) continue;
    walker.Step(*this, seconds);
    Place& place = byRow[placeOf[i]];
    place.position = walker.Position();
    place.intent = walker.Intent();
  }
}

// From one frame to the next walkers move little, so that the last order is nearly right and an insertion
// sort mends it in about one pass. `byRow` always holds each index into `walkers` once.
void Crowd::SortIntoRows() {
  const bool isNew = byRow.size() != walkers.size();
  if (isNew) {
    byRow.clear();
    for (size_t i = 0; i < walkers.size(); ++i) byRow.push_back({.walker = i});
  }
  for (Place& place : byRow) {
    const Walker& walker = *walkers[place.walker];
    place.start = place.position = walker.Position();
    place.row = RowOf(place.start.y);
    place.radius = walker.Radius();
    place.intent = walker.Intent();
  }
  largestRadius = std::ranges::max(byRow, {}, &Place::radius).radius;

  const auto order = [](const Place& place) { return std::tuple(place.row, place.start.x, place.walker); };
  if (isNew) {
    std::ranges::sort(byRow, {}, order);
  } else {
    for (size_t next = 1; next < byRow.size(); ++next) {
      for (size_t i = next; i > 0 && order(byRow[i]) < order(byRow[i - 1]); --i)
        std::swap(byRow[i - 1], byRow[i]);
    }
  }
  placeOf.resize(walkers.size());
  for (size_t i = 0; i < byRow.size(); ++i) placeOf[byRow[i].walker] = i;

  firstRow = byRow.front().row;
  const auto rowCount = static_cast<size_t>(byRow.back().row - firstRow + 1);
  // Twice the room, or walkers that spread ever wider would have it grow frame after frame.
  if (rowCount + 1 > rowStarts.capacity()) rowStarts.reserve(2 * (rowCount + 1));
  rowStarts.assign(rowCount + 1, byRow.size());
  for (size_t i = byRow.size(); i-- > 0;) rowStarts[byRow[i].row - firstRow] = i;
  // A row that nobody is in starts where the next does.
  for (size_t row = rowStarts.size() - 1; row-- > 0;)
    rowStarts[row] = std::min(rowStarts[row], rowStarts[row + 1]);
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
    if (std::abs(place.start.y - at.y) > sight || walkers[place.walker] == &walker) return;
    avoidance.Notice({place.position - at, place.intent, (radius + place.radius) * scale});
    sight = std::min(kSightMetres, avoidance.WidestGap() + (radius + largestRadius) * scale + kStrideMetres);
  };
  // Outwards on both sides at once: in a throng the nearest come early, and the rest need not be looked at.
  const auto seeRow = [&](int row) {
    const std::span<const Place> places = Row(row);
    auto right = std::ranges::partition_point(places, [&](const Place& p) { return p.start.x < at.x; });
    auto left = std::make_reverse_iterator(right);
    while (true) {
      const bool seesRight = right != places.end() && right->start.x <= at.x + sight;
      const bool seesLeft = left != places.rend() && left->start.x >= at.x - sight;
      if (!seesRight && !seesLeft) return;
      if (seesRight) show(*right++);
      if (seesLeft) show(*left++);
    }
  };

  // Its own row first, then those on either side by turns.
  const int home = RowOf(at.y);
  seeRow(home);
  for (int step = 1;; ++step) {
    const bool seesAbove = static_cast<float>(home + step) * kRowMetres - at.y <= sight;
    const bool seesBelow = at.y - static_cast<float>(home - step + 1) * kRowMetres <= sight;
    if (!seesAbove && !seesBelow) return;
    if (seesAbove) seeRow(home + step);
    if (seesBelow) seeRow(home - step);
  }
}

std::span<const Crowd::Place> Crowd::Row(int row) const {
  const int index = row - firstRow;
  if (index < 0 || index + 1 >= std::ssize(rowStarts)) return {};
  return std::span(byRow).subspan(rowStarts[index], rowStarts[index + 1] - rowStarts[index]);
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
