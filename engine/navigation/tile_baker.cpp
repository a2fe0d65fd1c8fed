/*
 * Bakes one square tile of a ground plan into data that Detour can load. The plan is sampled into
 * a grid of walkable cells, the grid becomes a flat Recast heightfield, and regions, outlines and
 * polygons follow, each made from the step before. The border cells go through the same steps, so
 * that edges shared with a neighbouring tile are found. A failed library call throws, while a tile
 * without walkable ground gives an empty span.
 */
#include "engine/navigation/tile_baker.h"

#include <algorithm>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/plane.h"

namespace Corvane {
namespace {

constexpr int kSide = kNavTileCells + 2 * kNavBorderCells;
constexpr float kOutlineErrorCells = 0.9f;

/// Which cells of a tile and its border are walkable, judged at their middles.
class Cells {
 public:
  Cells(const GroundPlan& plan, Vec2 origin, Vec2Int tile)
      : origin(origin), first(tile * kNavTileCells - kNavBorderCells) {
    // Areas go first: Fill only sets cells and Clear only unsets them, so a block cuts through
    // whichever areas lie under it.
    for (const auto& area : plan.areas) Fill(area);
    for (const Footprint& block : plan.blocks) Clear(block, plan.Reach(block), plan.clearance);
  }

  bool IsWalkable(int x, int z) const { return walkable[z][x]; }
  Vec2 Corner(Vec2Int cell) const { return origin + Vec2(first + cell) * kNavCellMetres; }

 private:
  Vec2 Middle(int x, int z) const { return Corner({x, z}) + kNavCellMetres / 2; }

  /// The first cell whose middle is not before `point`.
  Vec2Int CellFrom(Vec2 point) const {
    // Middles lie half a cell in, hence the 0.5. In tile (0, 0) a point 0.25 m from the origin
    // gives ceil(1.25 - 0.5) = 1; less `first`, which is -1, that is index 2, with its middle at
    // 0.3 m. The clamp lets kSide through as an end past the last cell.
    return glm::clamp(Vec2Int(glm::ceil((point - origin) / kNavCellMetres - 0.5f)) - first, 0, kSide);
  }

  void Fill(std::span<const Vec2> outline) {
    std::vector<int> crossings;
    for (int z = 0; z < kSide; ++z) {
      const float row = Middle(0, z).y;
      crossings.clear();
      for (Vec2 from = outline.back(); Vec2 to : outline) {
        // A corner on the row counts as below it, so an outline passing through there is crossed
        // once. Level edges never pass, which keeps the division below from being by zero.
        if ((from.y > row) != (to.y > row)) {
          crossings.push_back(CellFrom(Lerp(from, to, (row - from.y) / (to.y - from.y))).x);
        }
        from = to;
      }
      std::ranges::sort(crossings);
      // A closed outline crosses a row an even number of times. Crossings 3 and 7 fill cells 3 to
      // 6.
      for (size_t i = 0; i < crossings.size(); i += 2) {
        std::fill(walkable[z].begin() + crossings[i], walkable[z].begin() + crossings[i + 1], true);
      }
    }
  }

  void Clear(const Footprint& block, const Rect& reach, float clearance) {
    const Vec2Int begin = CellFrom(reach.min);
    const Vec2Int end = CellFrom(reach.max);
    const Vec2 along = YawDirection(glm::radians(block.yaw));
    const Vec2 across(along.y, -along.x);
    for (int z = begin.y; z < end.y; ++z) {
      for (int x = begin.x; x < end.x; ++x) {
        const Vec2 offset = Middle(x, z) - Flat(block.center);
        const Vec2 local(glm::dot(offset, across), glm::dot(offset, along));
        // How far the middle lies outside the turned block on each axis. With half sizes (1, 0.5),
        // a middle at (1.3, 0.9) is (0.3, 0.4) outside, so 0.5 m away; corners thus come out
        // rounded.
        const Vec2 outside = glm::max(glm::abs(local) - block.size / 2.0f, 0.0f);
        if (glm::length(outside) <= clearance) walkable[z][x] = false;
      }
    }
  }

  Vec2 origin;
  Vec2Int first;
  std::array<std::array<bool, kSide>, kSide> walkable{};
};

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Could not bake the navigation mesh");
}

/// One layer of spans, whose tops are at height 0.
void LayGround(rcContext& context, const Cells& cells, rcCompactHeightfield& ground) {
  // Heights count up from -1 in steps of 1, so a span from 0 to 1 ends at 0.
  const Vec3 min = Raised(cells.Corner({0, 0}), -1);
  const Vec3 max = Raised(cells.Corner({kSide, kSide}), 1);
  rcHeightfield field;
  Check(rcCreateHeightfield(&context, field, kSide, kSide, &min.x, &max.x, kNavCellMetres, /*ch=*/1));
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      if (cells.IsWalkable(x, z)) Check(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
    }
  }
  // The clearance is already cut out of the cells, so no erosion follows.
  Check(rcBuildCompactHeightfield(&context, /*walkableHeight=*/1, /*walkableClimb=*/1, field, ground));
}

std::span<unsigned char> PackTile(const rcPolyMesh& polygons, Vec2Int tile) {
  // Detour's default filter passes a polygon with any flag.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = tile.x;
  params.tileY = tile.y;
  // rcBuildContours has taken the border off these bounds.
  std::ranges::copy(polygons.bmin, params.bmin);
  std::ranges::copy(polygons.bmax, params.bmax);
  params.walkableHeight = params.walkableClimb = 1;
  params.cs = polygons.cs;
  params.ch = polygons.ch;

  unsigned char* data = nullptr;
  int size = 0;
  // Detour allocates this block, so it must be released with dtFree, or by a dtNavMesh told to own
  // it.
  Check(dtCreateNavMeshData(&params, &data, &size));
  return {data, static_cast<size_t>(size)};
}

}  // namespace

std::span<unsigned char> BakeTile(const GroundPlan& plan, Vec2 origin, Vec2Int tile) {
  rcContext context(false);
  rcCompactHeightfield ground;
  LayGround(context, Cells(plan, origin, tile), ground);
  if (ground.spanCount == 0) return {};

  rcContourSet outlines;
  rcPolyMesh polygons;
  Check(rcBuildLayerRegions(&context, ground, kNavBorderCells, /*minRegionArea=*/0));
  Check(rcBuildContours(&context, ground, kOutlineErrorCells, /*maxEdgeLen=*/0, outlines));
  // Walkable cells in the border alone get past the span count but give no outline.
  if (outlines.nconts == 0) return {};
  Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
  return polygons.npolys > 0 ? PackTile(polygons, tile) : std::span<unsigned char>();
}

}  // namespace Corvane
