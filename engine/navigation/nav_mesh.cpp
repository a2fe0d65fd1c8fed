/*
 * Keeps a tiled Detour mesh in step with a ground plan and answers searches on it. Adding or
 * removing a block changes the plan and lists the tiles in reach as stale; the polygons stay as
 * they are until Refresh bakes those tiles, labels the islands afresh and raises the version.
 * Searches read the polygons and labels of the last Refresh, so it has to come first. The
 * nearest-point searches share one scan, which prices the closest point of each polygon around a
 * position.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/plane.h"
#include "engine/navigation/tile_baker.h"

namespace Corvane {
namespace {

static_assert(std::same_as<NavPolygon, dtPolyRef>);

constexpr int kMostPolygonsInTile = 512;
constexpr int kMostSearchNodes = 16384;
constexpr float kSmallestIslandSquareMetres = 4;
constexpr int kUnvisited = 0;
constexpr int kTooSmall = -1;
constexpr float kNever = std::numeric_limits<float>::infinity();

void Check(dtStatus status) {
  if (dtStatusFailed(status)) throw std::runtime_error("The navigation mesh is too large or too intricate");
}

Vec2 Corner(const dtMeshTile& tile, const dtPoly& polygon, int index) {
  const float* corner = &tile.verts[3 * polygon.verts[index]];
  return {corner[0], corner[2]};
}

// Sums a fan of triangles from corner 0: a square of 2 by 2 gives 4 + 4, halved to 4. The sign
// depends on the winding, hence the absolute value.
float Area(const dtMeshTile& tile, const dtPoly& polygon) {
  float twice = 0;
  for (int i = 2; i < polygon.vertCount; ++i) {
    const Vec2 a = Corner(tile, polygon, i - 1) - Corner(tile, polygon, 0);
    const Vec2 b = Corner(tile, polygon, i) - Corner(tile, polygon, 0);
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

/// Moves a point on the polygon's edge just inside, where rounding cannot put it behind the wall.
Vec2 Inset(const dtMeshTile& tile, const dtPoly& polygon, Vec2 point) {
  constexpr float kInsetMetres = 0.005f;
  Vec2 sum(0);
  for (int i = 0; i < polygon.vertCount; ++i) sum += Corner(tile, polygon, i);
  return point + Normalized(sum / static_cast<float>(polygon.vertCount) - point) * kInsetMetres;
}

// Visits the polygons whose bounds touch the square around the position. Some may lie beyond the
// radius, so the visitor must measure for itself.
template <class Visit>
void ForEachPolygonNear(const NavMesh& mesh, Vec2 position, float radius, Visit visit) {
  struct Visitor final : dtPolyQuery {
    explicit Visitor(Visit& visit) : visit(visit) {}
    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* refs, int count) override {
      for (int i = 0; i < count; ++i) visit(*tile, *polygons[i], refs[i]);
    }
    Visit& visit;
  } visitor(visit);
  const Vec3 center = Raised(position);
  const Vec3 half(radius, 1, radius);
  mesh.Query().queryPolygons(&center.x, &half.x, mesh.Filter(), &visitor);
}

}  // namespace

// Members initialise in the order the class declares them: extent needs plan, and tileCount needs
// extent. The count is rounded down plus one, so ground 2.5 tiles wide gets 3. Every tile starts
// out stale, and there are no polygons before the first Refresh.
NavMesh::NavMesh(GroundPlan given)
    : plan(std::move(given)),
      extent(plan.Extent()),
      tileCount(Vec2Int(extent.Size() / kNavTileMetres) + 1),
      islands(tileCount.x * tileCount.y),
      polygons(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
  const dtNavMeshParams params{.orig = {extent.min.x, 0, extent.min.y},
                               .tileWidth = kNavTileMetres,
                               .tileHeight = kNavTileMetres,
                               .maxTiles = tileCount.x * tileCount.y,
                               .maxPolys = kMostPolygonsInTile};
  Check(polygons->init(&params));
  Check(query->init(polygons.get(), kMostSearchNodes));
  for (int z = 0; z < tileCount.y; ++z) {
    for (int x = 0; x < tileCount.x; ++x) staleTiles.emplace_back(x, z);
  }
}

NavMesh::~NavMesh() = default;

void NavMesh::AddBlock(const Footprint& block) {
  plan.blocks.push_back(block);
  MarkStale(block);
}

void NavMesh::RemoveBlock(const Footprint& block) {
  // Takes out one equal entry, so a block added twice still blocks after one removal. The block
  // must be in the plan, as erase cannot take the end iterator.
  plan.blocks.erase(std::ranges::find(plan.blocks, block));
  MarkStale(block);
}

void NavMesh::MarkStale(const Footprint& block) {
  constexpr float kBorder = kNavBorderCells * kNavCellMetres;
  const Rect reach = plan.Reach(block);
  // The border widens the reach, so tiles that the block only touches with their border are baked
  // again too. A block far outside the grid leaves an empty range.
  const Vec2Int first = glm::max(Vec2Int((reach.min - kBorder - extent.min) / kNavTileMetres), 0);
  const Vec2Int last = glm::min(Vec2Int((reach.max + kBorder - extent.min) / kNavTileMetres), tileCount - 1);
  for (Vec2Int tile = first; tile.y <= last.y; ++tile.y) {
    for (tile.x = first.x; tile.x <= last.x; ++tile.x) {
      if (std::ranges::find(staleTiles, tile) == staleTiles.end()) staleTiles.push_back(tile);
    }
  }
}

void NavMesh::Refresh() {
  if (staleTiles.empty()) return;
  for (Vec2Int tile : staleTiles) Bake(tile);
  staleTiles.clear();
  // Done over the whole mesh, since one baked tile can join or split ground far beyond itself.
  FindIslands();
  ++version;
}

void NavMesh::Bake(Vec2Int tile) {
  // Detour refuses a tile where one already lies, so the old one goes first.
  if (const dtTileRef old = polygons->getTileRefAt(tile.x, tile.y, 0)) {
    Check(polygons->removeTile(old, nullptr, nullptr));
  }
  const std::span<unsigned char> data = BakeTile(plan, extent.min, tile);
  if (data.empty()) return;
  // The flag hands the data to the mesh, which frees it when the tile is removed.
  Check(polygons->addTile(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr));
}

void NavMesh::FindIslands() {
  const dtNavMesh& mesh = *polygons;
  islandCount = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    // The table goes by Detour's tile slot, not by x and z; a free slot has no header and gets no
    // labels.
    const dtMeshHeader* header = mesh.getTile(i)->header;
    islands[i].assign(header ? header->polyCount : 0, kUnvisited);
  }
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    for (NavPolygon index = 0; index < islands[i].size(); ++index) {
      if (islands[i][index] == kUnvisited) FloodIsland(mesh.getPolyRefBase(mesh.getTile(i)) | index);
    }
  }
}

// Spreads one label over everything linked to the seed, then replaces it if the area is too small.
// Polygons of 1.5 and 2 square metres make 3.5, under 4, and become kTooSmall; exactly 4 is kept.
void NavMesh::FloodIsland(NavPolygon seed) {
  const auto label = [&](NavPolygon ref) -> int& {
    return islands[polygons->decodePolyIdTile(ref)][polygons->decodePolyIdPoly(ref)];
  };
  const int island = ++islandCount;
  std::vector<NavPolygon> members{seed};
  label(seed) = island;
  float area = 0;
  // The list grows during the loop, so it is walked by index; iterators would not survive
  // push_back.
  for (size_t i = 0; i < members.size(); ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    polygons->getTileAndPolyByRefUnsafe(members[i], &tile, &polygon);
    area += Area(*tile, *polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      const NavPolygon neighbour = tile->links[link].ref;
      if (label(neighbour) != kUnvisited) continue;
      label(neighbour) = island;
      members.push_back(neighbour);
    }
  }
  if (area >= kSmallestIslandSquareMetres) return;
  for (NavPolygon member : members) label(member) = kTooSmall;
}

int NavMesh::IslandOf(NavPolygon polygon) const {
  return islands[polygons->decodePolyIdTile(polygon)][polygons->decodePolyIdPoly(polygon)];
}

template <class Cost>
std::optional<NavPoint> NavMesh::Cheapest(Vec2 position, float radius, Cost cost) const {
  const Vec3 wanted = Raised(position);
  std::optional<NavPoint> cheapest;
  float least = kNever;
  ForEachPolygonNear(
      *this, position, radius, [&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef ref) {
        Vec3 closest;
        // A position within the polygon comes back as it is, so further down only points on an
        // edge are moved inwards.
        query->closestPointOnPolyBoundary(ref, &wanted.x, &closest.x);
        const NavPoint point{Flat(closest), ref};
        const float price = glm::distance(point.position, position) <= radius ? cost(point) : kNever;
        if (price >= least) return;
        least = price;
        cheapest = point;
        if (point.position != position) cheapest->position = Inset(tile, polygon, point.position);
      });
  return cheapest;
}

template <class Accept>
std::optional<NavPoint> NavMesh::NearestOnIsland(Vec2 position, float maxDistance, Accept accept) const {
  // From far outside, the search would sweep a vast square of tiles that do not exist.
  const Vec2 near = glm::clamp(position, extent.min - extent.Size(), extent.max + extent.Size());
  // The distance lost to clamping counts: with 50 allowed and 30 to the clamped point, 20 remain.
  // From there no ground lies beyond twice the diagonal, so even an unlimited search ends.
  maxDistance = std::min(maxDistance - glm::distance(near, position), 2 * glm::length(extent.Size()));
  const auto cost = [&](const NavPoint& point) {
    return accept(IslandOf(point.polygon)) ? glm::distance(point.position, near) : kNever;
  };
  // Widens threefold up to the limit: for 5 it tries 1, 3 and 5. The first find is the nearest, as
  // everything within that radius was compared.
  for (float radius = 1;; radius *= 3) {
    const std::optional<NavPoint> found = Cheapest(near, std::min(radius, maxDistance), cost);
    if (found || !(radius < maxDistance)) return found;
  }
}

std::optional<NavPoint> NavMesh::Nearest(Vec2 position, float maxDistance) const {
  return NearestOnIsland(position, maxDistance, [](int island) { return island != kTooSmall; });
}

NavPoint NavMesh::NearestReachable(const NavPoint& from, Vec2 position) const {
  const int own = IslandOf(from.polygon);
  return NearestOnIsland(position, kNever, [own](int island) { return island == own; }).value_or(from);
}

std::optional<NavPoint> NavMesh::NearSide(const NavPoint& from, Vec2 position, float maxDistance) const {
  return Cheapest(position, std::min(maxDistance, glm::length(extent.Size())), [&](const NavPoint& point) {
    if (IslandOf(point.polygon) != IslandOf(from.polygon)) return kNever;
    // The way from the start has half weight: a point 2 metres off and 10 from the start costs 7,
    // one 3 off and 4 from the start costs 5 and wins.
    return glm::distance(point.position, position) + glm::distance(point.position, from.position) / 2;
  });
}

float NavMesh::ClearDistance(const NavPoint& from, Vec2 direction, float distance) const {
  const Vec3 start = Raised(from.position);
  const Vec3 end = Raised(from.position + direction * distance);
  dtRaycastHit hit{};
  query->raycast(from.polygon, &start.x, &end.x, Filter(), 0, &hit);
  // hit.t is the fraction of the ray that is clear, and huge when nothing was hit: 0.25 of 8
  // metres gives 2. The direction must have length 1.
  return std::min(hit.t, 1.0f) * distance;
}

Vec2 NavMesh::Slide(const NavPoint& from, Vec2 to) const {
  const Vec3 start = Raised(from.position);
  const Vec3 end = Raised(to);
  // Stands as the result if the call writes none, so a failed slide stays put.
  Vec3 reached = start;
  NavPolygon visited = 0;
  int visitedCount = 0;
  query->moveAlongSurface(from.polygon, &start.x, &end.x, Filter(), &reached.x, &visited, &visitedCount, 1);
  return Flat(reached);
}

}  // namespace Corvane
