/*
 * Draws what the loaded scenes hold, one kind of component after another, into a new `Gizmos`.
 * `DrawEvery` finds the components of a type, and the overloads of `Draw` decide how each looks. A
 * zone's box is worked out from the objects that carry `IZoneBlocked`; the blocker's arrow uses
 * the same box, and neither is drawn for a zone without such objects. Each overload sets its own
 * colour first, since the one left by the overload before it is still in force.
 */
#include "debug/gizmos/scene_gizmos.h"

#include "engine/scene/scenes.h"
#include "game/base/airdrops/airplane.h"
#include "game/foundation/tools/sample_path.h"
#include "game/world/interaction/blockees.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kCyan{0, 1, 1, 1};

std::vector<Vec3> BlockedPositions(const Zone& zone) {
  std::vector<Vec3> positions;
  zone.Owner().Visit(Among::All, [&](const Object& object) {
    if (object.Find<IZoneBlocked>()) positions.push_back(object.Position());
  });
  return positions;
}

void Draw(Gizmos& gizmos, const Zone& zone) {
  const std::optional<Bounds> bounds = ZoneBounds(zone);
  if (!bounds) return;
  gizmos.color = kYellow;
  for (const Vec3& position : BlockedPositions(zone)) gizmos.DrawCircle(position, 1.5f);
  gizmos.color = kWhite;
  gizmos.DrawWireCube(bounds->center, bounds->size);
  gizmos.DrawText(bounds->center, zone.Owner().name, /*isBold=*/true, /*fontSize=*/18);
}

void Draw(Gizmos& gizmos, const ZoneBlocker& blocker) {
  // A blocker may have no target, and is then skipped like one whose zone blocks nothing.
  const std::optional<Bounds> bounds = blocker.Target() ? ZoneBounds(*blocker.Target()) : std::nullopt;
  if (!bounds) return;
  const Vec3 from = blocker.Owner().Position();
  gizmos.color = kBlack;
  gizmos.DrawArrow(from, bounds->ClosestPoint(from), /*stemWidth=*/0.6f, /*headSize=*/1.75f);
}

void Draw(Gizmos& gizmos, const Airplane& airplane) {
  gizmos.color = kWhite;
  gizmos.DrawLine(airplane.From(), airplane.To());
  gizmos.color = kWhite.WithAlpha(0.5f);
  for (const float fraction : {airplane.DropFraction(), airplane.SkipFraction()}) {
    gizmos.DrawSphere(Lerp(airplane.From(), airplane.To(), fraction), 2.5f);
  }
}

void Draw(Gizmos& gizmos, const SamplePath& path) {
  std::vector<Vec3> points(path.Points().size() * 4);
  for (size_t i = 0; i < points.size(); ++i) {
    // Four samples for each point of the path: 5 points give 20, at fractions 0/19 to 19/19, so
    // both ends are included. An empty path never gets to the division.
    points[i] = path.Interpolate(static_cast<float>(i) / static_cast<float>(points.size() - 1));
  }
  gizmos.color = kCyan;
  gizmos.DrawLine(points);
}

template <class T>
void DrawEvery(Gizmos& gizmos) {
  for (const T* component : FindAllInScenes<T>()) Draw(gizmos, *component);
}

}  // namespace

std::optional<Bounds> ZoneBounds(const Zone& zone) {
  std::optional<Bounds> bounds;
  for (const Vec3& position : BlockedPositions(zone)) {
    // The first position makes a box of no size around itself, and the others stretch it. A box
    // that started at the origin would take in the origin too.
    bounds = bounds ? bounds->Including(position) : Bounds{position, Vec3(0)};
  }
  return bounds;
}

Gizmos DrawSceneGizmos() {
  Gizmos gizmos;
  DrawEvery<Zone>(gizmos);
  DrawEvery<ZoneBlocker>(gizmos);
  DrawEvery<Airplane>(gizmos);
  DrawEvery<SamplePath>(gizmos);
  return gizmos;
}

}  // namespace Corvane::Tarnwick
