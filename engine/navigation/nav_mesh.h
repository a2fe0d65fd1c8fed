#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/ground_plan.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Corvane {

using NavPolygon = unsigned int;

/// A walkable point. It is good until the mesh next changes.
struct NavPoint {
  Vec2 position;
  NavPolygon polygon = 0;
};

/// The walkable polygons of a `GroundPlan`, in square tiles. A change of blocks bakes only the tiles it
/// touches. Polygons that are joined form an *island*; islands too small to walk about on count as blocked.
class NavMesh {
 public:
  explicit NavMesh(GroundPlan plan);
  ~NavMesh();

  void AddBlock(const Footprint& block);
  void RemoveBlock(const Footprint& block);
  /// Bakes what has changed, which at first is everything.
  void Refresh();
  /// Changes whenever the polygons do.
  int Version() const { return version; }

  std::optional<NavPoint> Nearest(Vec2 position, float maxDistance = std::numeric_limits<float>::max()) const;
  /// The point nearest to `position` that can be walked to from `from`.
  NavPoint NearestReachable(const NavPoint& from, Vec2 position) const;
  /// Of the reachable points within `maxDistance` of `position`, one near both to it and to `from`.
  std::optional<NavPoint> NearSide(const NavPoint& from, Vec2 position, float maxDistance) const;
  /// How far a straight walk gets, at most `distance`.
  float ClearDistance(const NavPoint& from, Vec2 direction, float distance) const;
  /// Where a short walk towards `to` ends when it slides along walls.
  Vec2 Slide(const NavPoint& from, Vec2 to) const;

  dtNavMesh& Polygons() const { return *polygons; }
  dtNavMeshQuery& Query() const { return *query; }
  const dtQueryFilter* Filter() const { return filter.get(); }

 private:
  void MarkStale(const Footprint& block);
  void Bake(Vec2Int tile);
  void FindIslands();
  void FloodIsland(NavPolygon seed);
  int IslandOf(NavPolygon polygon) const;
  /// Of each polygon's point nearest to `position`, the one within `radius` whose `cost` is least and finite.
  template <class Cost>
  std::optional<NavPoint> Cheapest(Vec2 position, float radius, Cost cost) const;
  template <class Accept>
  std::optional<NavPoint> NearestOnIsland(Vec2 position, float maxDistance, Accept accept) const;

  GroundPlan plan;
  Rect extent;
  Vec2Int tileCount;
  std::vector<Vec2Int> staleTiles;
  /// By tile, then by polygon.
  std::vector<std::vector<int>> islands;
  int islandCount = 0;
  int version = 0;

  std::unique_ptr<dtNavMesh> polygons;
  std::unique_ptr<dtNavMeshQuery> query;
  std::unique_ptr<dtQueryFilter> filter;
};

}  // namespace Corvane
