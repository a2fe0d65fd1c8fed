/*
 * Cuts forms into points and triangulated faces. Tessellate picks the Cut overload for the form's
 * kind; most overloads lay out rows of points for Skin to join, while blobs, polygons and letters
 * add their faces directly. Faces go through Triangulate, which drops those without area, so a row
 * may shrink to a point or a line without special treatment. Solids end up with their triangles
 * facing outwards, and the open surfaces are marked as two-sided.
 */
#include "engine/render/models/tessellation.h"

#include <numeric>

#include "engine/render/models/block_letters.h"

namespace Corvane {
namespace {

using Loop = std::vector<Vec3>;

// Serves two measures: as a squared distance it merges corners closer than about 0.00003, and as
// the length of a cross product it is twice an area.
constexpr float kNoArea = 1e-9f;

/// Ear clipping: the corners may make any simple outline that is roughly flat. Corners that coincide or lie
/// in a row give no triangle, which is how rings close into points and edges.
std::vector<std::array<int, 3>> Triangulate(const Tessellation& shape, std::vector<int> corners) {
  const auto at = [&](int corner) { return shape.points[corner].position; };
  const auto coincide = [&](int a, int b) { return SquaredDistance(at(a), at(b)) < kNoArea; };
  corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
  // std::unique compares neighbours only, so the pair where the outline closes needs its own test.
  if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();

  // The fan's cross products add up to twice the outline's area, with the parts outside a concave
  // outline cancelling. The normal follows the direction of the corners, so triangles keep that
  // direction too.
  Vec3 normal;
  for (size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(at(corners[i - 1]) - at(corners[0]), at(corners[i]) - at(corners[0]));
  }
  if (glm::length(normal) < kNoArea) return {};
  normal = glm::normalize(normal);
  const auto turn = [&](int a, int b, int c) {
    return glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), normal);
  };

  std::vector<std::array<int, 3>> triangles;
  // `misses` counts the corners tried since the last ear. A full round without one ends the loop,
  // even if corners are left, as with an outline that crosses itself. A square 0, 1, 2, 3 gives
  // {3, 0, 1}, then {3, 1, 2}.
  for (size_t i = 0, misses = 0; corners.size() >= 3 && misses < corners.size();) {
    const size_t count = corners.size();
    i %= count;
    const int a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
    const auto inside = [&](int p) {
      // Corners at the same spot as a, b or c do not block the ear, or the triangle's own corners
      // would. Points on its edges do.
      return !coincide(p, a) && !coincide(p, b) && !coincide(p, c) && turn(a, b, p) >= -kNoArea &&
             turn(b, c, p) >= -kNoArea && turn(c, a, p) >= -kNoArea;
    };
    if (turn(a, b, c) > kNoArea && std::ranges::none_of(corners, inside)) {
      triangles.push_back({a, b, c});
      corners.erase(corners.begin() + i);
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  return triangles;
}

void AddFace(Tessellation& shape, std::vector<int> corners, int ring = 0, bool isEnd = false) {
  auto triangles = Triangulate(shape, std::move(corners));
  // Since empty faces are left out, a face's index does not tell its place in the grid; `ring`
  // does.
  if (!triangles.empty()) shape.faces.push_back({std::move(triangles), ring, isEnd});
}

/// Adds the points and returns their indices.
std::vector<int> AddPoints(Tessellation& shape, const Loop& loop, int ring = 0) {
  std::vector<int> indices(loop.size());
  // The numbering starts at the present point count, so it must come before the points are added.
  std::iota(indices.begin(), indices.end(), static_cast<int>(shape.points.size()));
  for (const Vec3& position : loop) shape.points.push_back({position, ring});
  return indices;
}

/// Lets authors list outlines and rings in either direction.
void TurnOutwards(Tessellation& shape) {
  float volume = 0;
  for (const auto& face : shape.faces) {
    for (const auto& [a, b, c] : face.triangles) {
      // Six times the signed volume between the triangle and the origin. The sum tells inside from
      // outside only for a closed surface whose faces run in a consistent direction, so Skin calls
      // this after adding both ends.
      volume +=
          glm::dot(shape.points[a].position, glm::cross(shape.points[b].position, shape.points[c].position));
    }
  }
  if (volume >= 0) return;
  for (auto& face : shape.faces) {
    for (auto& triangle : face.triangles) std::swap(triangle[1], triangle[2]);
  }
}

enum class Surface { Solid, Tube, Strip };

/// Joins each row of points to the next. All rows are equally long.
Tessellation Skin(const std::vector<Loop>& rows, Surface surface) {
  Tessellation shape{.twoSided = surface != Surface::Solid};
  std::vector<std::vector<int>> rings;
  for (const Loop& row : rows) rings.push_back(AddPoints(shape, row, static_cast<int>(rings.size())));

  const size_t count = rows.front().size();
  const int last = static_cast<int>(rings.size()) - 1;
  for (int ring = 0; ring < last; ++ring) {
    // A strip does not wrap round: rows of 4 points give 3 quads in a strip, but 4 in a tube or
    // solid.
    for (size_t i = 0; i < (surface == Surface::Strip ? count - 1 : count); ++i) {
      const size_t next = (i + 1) % count;
      AddFace(shape, {rings[ring][i], rings[ring][next], rings[ring + 1][next], rings[ring + 1][i]}, ring);
    }
  }
  if (surface == Surface::Solid) {
    // The first end runs backwards to match the direction of the sides. TurnOutwards can then put
    // everything right with a single flip.
    AddFace(shape, {rings.front().rbegin(), rings.front().rend()}, 0, true);
    AddFace(shape, rings.back(), last, true);
    TurnOutwards(shape);
  }
  return shape;
}

/// Has a flat side, not a corner, towards `-up`.
Loop Ellipse(Vec3 center, Vec3 right, Vec3 up, int sides) {
  Loop loop;
  for (int i = 0; i < sides; ++i) {
    // The half step makes the flat side: with 4 sides the angles are 45, 135, 225 and 315 degrees,
    // so the first and last points are equally far towards `-up`.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    loop.push_back(center + right * std::sin(angle) - up * std::cos(angle));
  }
  return loop;
}

/// The direction of a path at one of its points: halfway between the stretches that meet there.
Vec3 Tangent(const Loop& path, size_t i) {
  // At either end the point stands in for its missing neighbour, and that stretch has no length.
  // Normalized has to give zero for it, so that the other stretch alone sets the direction.
  const Vec3 before = path[i > 0 ? i - 1 : 0], after = path[std::min(i + 1, path.size() - 1)];
  return Normalized(Normalized(path[i] - before) + Normalized(after - path[i]));
}

Tessellation Cut(const Forms::Box& box) {
  // At most half the smallest side, so that opposite bevels can meet but not cross: a box of 2 by
  // 1 by 1 with a bevel of 0.8 gets 0.5.
  const float bevel = std::min({box.bevel, box.size.x / 2, box.size.y / 2, box.size.z / 2});
  const auto ring = [&](float height, float inset) {
    const Vec2 outer = Vec2(box.size.x, box.size.z) * 0.5f - inset;
    const Vec2 inner = Vec2(box.size.x, box.size.z) * 0.5f - bevel;
    const float t = height / box.size.y;
    Loop loop;
    for (Vec2 corner : {Vec2(outer.x, inner.y), Vec2(inner.x, outer.y), Vec2(-inner.x, outer.y),
                        Vec2(-outer.x, inner.y), Vec2(-outer.x, -inner.y), Vec2(-inner.x, -outer.y),
                        Vec2(inner.x, -outer.y), Vec2(outer.x, -inner.y)}) {
      corner = corner * Lerp(Vec2(1), box.taper, t) + box.shear * t;
      loop.emplace_back(corner.x, height, corner.y);
    }
    // Without a bevel the eight corners coincide in pairs, so every second one is enough.
    if (bevel == 0) return Loop{loop[0], loop[2], loop[4], loop[6]};
    return loop;
  };
  if (bevel == 0) return Skin({ring(0, 0), ring(box.size.y, 0)}, Surface::Solid);
  return Skin({ring(0, bevel), ring(bevel, 0), ring(box.size.y - bevel, 0), ring(box.size.y, bevel)},
              Surface::Solid);
}

Tessellation Cut(const Forms::Lathe& lathe) {
  std::vector<Loop> rings;
  for (const Vec2& step : lathe.profile) {
    // A radius of 0 makes a tip: the quads beside it become triangles, and an end there is left
    // out.
    rings.push_back(Ellipse(kUp * step.y, kRight * step.x, kForward * step.x, lathe.sides));
  }
  return Skin(rings, lathe.open ? Surface::Tube : Surface::Solid);
}

Tessellation Cut(const Forms::Blob& blob) {
  // An icosahedron: two poles and a zigzag of ten points around the equator.
  Loop belt;
  for (int i = 0; i < 10; ++i) {
    belt.push_back(glm::normalize(Vec3(std::cos(i * kPi / 5), i % 2 ? 0.5f : -0.5f, std::sin(i * kPi / 5))));
  }
  Tessellation shape;
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    // A blob surrounds the origin, so each triangle can be turned outwards on its own, without
    // TurnOutwards.
    if (glm::dot(a, glm::cross(b, c)) < 0) std::swap(b, c);
    std::vector<int> corners;
    for (const Vec3& corner : {a, b, c}) {
      const auto known = std::ranges::find(shape.points, corner, &Tessellation::Point::position);
      corners.push_back(static_cast<int>(known - shape.points.begin()));
      if (known == shape.points.end()) shape.points.push_back({corner});
    }
    AddFace(shape, corners);
  };
  if (blob.faces == 8) {  // An octahedron.
    for (int i = 0; i < 8; ++i) {
      // The bits of `i` choose the sides: 5 is right, down and forward.
      add(kRight * (i & 1 ? 1.f : -1.f), kUp * (i & 2 ? 1.f : -1.f), kForward * (i & 4 ? 1.f : -1.f));
    }
    return shape;
  }
  const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
    if (blob.faces < 80) return add(a, b, c);
    // Corners are shared by exact equality. The neighbouring facet may add the same two in the
    // other order, which gives the same float sum, so the midpoints match.
    const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    add(a, ab, ca);
    add(b, bc, ab);
    add(c, ca, bc);
    add(ab, bc, ca);
  };
  for (int i = 0; i < 10; ++i) {
    // Ten facets around the belt and ten to the poles make 20; split in four, they make 80. Odd
    // belt points are the upper ones and so go to the top pole.
    addFacet(belt[i], belt[(i + 1) % 10], belt[(i + 2) % 10]);
    addFacet(belt[i], belt[(i + 2) % 10], i % 2 ? kUp : -kUp);
  }
  return shape;
}

Tessellation Cut(const Forms::Loft& loft) {
  Loop path;
  for (const auto& ring : loft.rings) path.push_back(ring.center);

  // The first radius lies along x wherever the path allows it, and is carried along without twisting.
  Vec3 right = std::abs(Tangent(path, 0).x) > 0.8f ? kForward : kRight;
  std::vector<Loop> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 tangent = Tangent(path, i);
    // Starting from the previous ring's `right` is what avoids twisting; only the part along the
    // new direction is removed.
    right = Normalized(right - tangent * glm::dot(right, tangent));
    Vec3 up = glm::cross(tangent, right);
    // The sign is that of the first direction's z, so a path towards -z gets the same `up` as one
    // towards +z. This can reverse the rings, which TurnOutwards makes up for in solids.
    if (glm::cross(Tangent(path, 0), kRight).y < 0) up = -up;
    rings.push_back(Ellipse(path[i], right * loft.rings[i].radii.x, up * loft.rings[i].radii.y, loft.sides));
  }
  return Skin(rings, loft.open ? Surface::Tube : Surface::Solid);
}

Tessellation Cut(const Forms::Extrusion& extrusion) {
  Loop bottom, top;
  for (const Vec2& corner : extrusion.outline) {
    bottom.emplace_back(corner.x, 0, corner.y);
    // The taper scales about the origin, not the outline's middle: with a taper of (0.5, 1), the
    // corner (1, 0.5) moves to (0.5, 0.5).
    top.emplace_back(corner.x * extrusion.taper.x, extrusion.height, corner.y * extrusion.taper.y);
  }
  return Skin({bottom, top}, Surface::Solid);
}

Tessellation Cut(const Forms::Polygon& polygon) {
  Tessellation shape{.twoSided = true};
  AddFace(shape, AddPoints(shape, polygon.corners));
  return shape;
}

Tessellation Cut(const Forms::Disc& disc) {
  // `hole` is a share of the outer radius, which is 1. At 0 the inner ring is a point and the
  // quads become triangles.
  return Skin({Ellipse({}, kRight * disc.hole, kForward * disc.hole, disc.sides),
               Ellipse({}, kRight, kForward, disc.sides)},
              Surface::Tube);
}

Tessellation Cut(const Forms::Sheet& sheet) {
  std::vector<Loop> rows(sheet.cells.y + 1);
  for (int z = 0; z <= sheet.cells.y; ++z) {
    for (int x = 0; x <= sheet.cells.x; ++x) {
      // Centred on the origin: with 4 cells over a width of 2, the second column is at (0.25 -
      // 0.5) * 2 = -0.5.
      const Vec2 point = (Vec2(x, z) / Vec2(sheet.cells) - 0.5f) * sheet.size;
      rows[z].emplace_back(point.x, 0, point.y);
    }
  }
  return Skin(rows, Surface::Strip);
}

Tessellation Cut(const Forms::Ribbon& ribbon) {
  std::vector<Loop> rows;
  for (size_t i = 0; i < ribbon.path.size(); ++i) {
    const float width =
        Lerp(ribbon.widths.x, ribbon.widths.y, static_cast<float>(i) / (ribbon.path.size() - 1));
    const Vec3 side = Normalized(glm::cross(kUp, Tangent(ribbon.path, i))) * (width / 2);
    rows.push_back({ribbon.path[i] - side, ribbon.path[i] + side});
  }
  return Skin(rows, Surface::Strip);
}

Tessellation Cut(const Forms::Leaf& leaf) {
  constexpr float kFold = 0.35f;  // The edges rise above the midrib, so the two halves catch different light.
  std::vector<Loop> rows;
  Vec3 rib;
  for (int i = 0; i <= leaf.segments; ++i) {
    const float t = static_cast<float>(i) / leaf.segments;
    // The sine of kPi is not exactly 0 in floats, so the tip is closed by hand.
    const float half = i == leaf.segments ? 0 : leaf.width / 2 * std::sin(kPi * t);
    rows.push_back({rib + Vec3(-half, half * kFold, 0), rib, rib + Vec3(half, half * kFold, 0)});
    // The droop is spread over the segments: a rise of 60 and a droop of 90 over 4 segments give
    // 60, 30, 0 and -30 degrees. The maximum keeps a single segment from dividing by zero.
    const float slope = glm::radians(leaf.rise - leaf.droop * i / std::max(leaf.segments - 1, 1));
    rib += Vec3(0, std::sin(slope), std::cos(slope)) * (leaf.length / leaf.segments);
  }
  return Skin(rows, Surface::Strip);
}

Tessellation Cut(const Forms::Text& text) {
  Tessellation shape{.twoSided = true};
  for (const Rect& stroke : LayOutBlockLetters(text.letters)) {
    const Vec2 min = stroke.min * text.height, max = stroke.max * text.height;
    // Strokes are separate faces in the plane y = 0, with their corners ordered so that the normal
    // points to +y.
    AddFace(shape,
            AddPoints(shape, {{min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y}}));
  }
  return shape;
}

}  // namespace

Tessellation Tessellate(const Form& form) {
  // The overload is chosen at compile time, so a new kind of form does not build until it has a
  // Cut.
  return std::visit([](const auto& kind) { return Cut(kind); }, form);
}

}  // namespace Corvane
