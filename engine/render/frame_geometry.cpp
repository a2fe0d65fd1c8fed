/*
 * Turns a draw list into runs of world triangles, sorted by how they are to be drawn. Build orders
 * the meshes from near to far, cuts them into shares of similar weight and builds these in
 * parallel, each with its own lists. Join then strings the shares together in order, so the result
 * does not depend on which thread finishes first. Billboards are added to the joined queues, and
 * Flush sorts each queue and appends it to its run.
 */
#include "engine/render/frame_geometry.h"

namespace Corvane {
namespace {

constexpr float kGroundHeight = 0.25f;       // What lies flat below this is ground.
constexpr float kFloorHeight = 0.06f;        // Ground this near to y = 0 may be lit as if it lay there.
constexpr float kLowestShadowCaster = 0.1f;  // Lower triangles cast no shadow worth drawing.

// One bit for each edge of the picture: left 1, right 2, bottom 4, top 8. A point at (1.5, -2)
// gives 6. If the three corners of a triangle have a bit in common, the whole triangle lies beyond
// that edge; if no corner has a bit, it is wholly inside.
uint8_t EdgesPassed(Vec2 clip) {
  return (clip.x < -1) | (clip.x > 1) << 1 | (clip.y < -1) << 2 | (clip.y > 1) << 3;
}

// Leaves out the w of a full product, which stays 1 for placements and for the orthographic view.
Vec3 Apply(const Mat4& matrix, Vec3 point) {
  return Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y + Vec3(matrix[2]) * point.z + Vec3(matrix[3]);
}

/// Gusts travel across the city, and a quicker flutter rides on them.
Vec3 Wind(Vec3 position, float seconds) {
  // Time minus position makes the gust travel towards +x and +z; the flutter adds position and
  // runs the other way.
  const float gust = std::sin(seconds * 1.3f - position.x * 0.35f - position.z * 0.2f);
  const float flutter = std::sin(seconds * 2.9f + position.x * 1.1f + position.z * 1.7f);
  return Vec3(0.9f, 0, -0.4f) * gust + Vec3(0.15f, 0.2f, 0.4f) * flutter;
}

float Wave(Vec3 position, float seconds) {
  // The mean of two sines stays within -1 and 1, so a point's ripple is the most that it can rise
  // or sink.
  return 0.5f * (std::sin(seconds * 1.4f + position.x * 1.9f + position.z * 0.7f) +
                 std::sin(seconds * 1.1f - position.x * 0.8f + position.z * 2.3f));
}

PackedColor Tinted(PackedColor color, const Color& tint) {
  // Capped because a tint may exceed 1: 200 times 1.5 would be 300, more than a byte holds.
  return PackedColor(glm::min(Vec4(color) * Vec4(tint.r, tint.g, tint.b, tint.a), 255.f));
}

// Gives this list the largest capacity found among the shares. The heaviest meshes may fall to
// another share in the next frame, which would otherwise have to allocate anew.
template <class Share, class T>
void Level(std::span<Share> shares, std::vector<T> Share::* list) {
  size_t most = 0;
  for (const Share& share : shares) most = std::max(most, (share.*list).capacity());
  for (Share& share : shares) (share.*list).reserve(most);
}

}  // namespace

void FrameGeometry::Build(const DrawList& list) {
  viewDirection = list.View().rotation * kForward;
  sunDirection = list.GetLight().SunDirection();

  meshQueue.clear();
  for (const MeshDraw& draw : list.Meshes()) {
    const float depth = glm::dot(Apply(draw.toWorld, draw.mesh->bounds.center), viewDirection);
    meshQueue.push_back({depth, static_cast<int>(meshQueue.size())});
  }
  std::sort(meshQueue.begin(), meshQueue.end());
  ShareOut(list);
  // A turn writes to its own share and only reads the list and the queue, so the turns need no
  // locks.
  loop.Run(static_cast<int>(shareEnds.size()), [&](int turn) {
    Share& share = shares[turn];
    share.Clear();
    for (int entry = turn == 0 ? 0 : shareEnds[turn - 1]; entry < shareEnds[turn]; ++entry) {
      const MeshDraw& draw = list.Meshes()[meshQueue[entry].index];
      // Fills the share's points, which AddTriangles reads by index; the next mesh overwrites
      // them.
      PlacePoints(draw, list, share);
      AddTriangles(draw, share);
    }
  });
  Join();
  LevelShares();

  // Has to follow Join, which clears the joined queues, and come before the translucent flush, so
  // that billboards are sorted among the translucent triangles.
  for (const Billboard& billboard : list.Billboards()) AddBillboard(billboard, list.View());
  // Join has already filled these two runs with the triangles wholly in the picture, so those
  // crossing an edge form the tail.
  Flush(joined.edgeQueue, standing);
  Flush(joined.shadedEdgeQueue, inShade);
  Flush(joined.floorQueue, floor);
  Flush(joined.groundQueue, ground);
  Flush(joined.translucentQueue, translucent);
}

void FrameGeometry::ShareOut(const DrawList& list) {
  // More than there are threads, so that none is left long with the slowest.
  const size_t shareCount = loop.Helpers() > 0 ? 16 : 1;
  size_t triangles = 0;
  for (const MeshDraw& draw : list.Meshes()) triangles += draw.mesh->triangles.size();
  // Meshes of 5, 4 and 90 triangles in 16 shares give 99 / 16 + 1 = 7: the first two meshes make
  // one share and the third another, since a mesh is never split. With one share the limit is
  // above the total, so only the last mesh closes it.
  const size_t perShare = triangles / shareCount + 1;

  shareEnds.clear();
  size_t inShare = 0;
  for (size_t entry = 0; entry < meshQueue.size(); ++entry) {
    inShare += list.Meshes()[meshQueue[entry].index].mesh->triangles.size();
    if (inShare >= perShare || entry + 1 == meshQueue.size()) {
      shareEnds.push_back(static_cast<int>(entry + 1));
      inShare = 0;
    }
  }
  // Never shrinks, to keep the memory. Shares past the last end may hold an older frame's
  // triangles, so only the first shareEnds.size() count.
  if (shares.size() < shareEnds.size()) shares.resize(shareEnds.size());
}

void FrameGeometry::LevelShares() {
  const std::span<Share> all(shares);
  Level(all, &Share::points);
  Level(all, &Share::queued);
  Level(all, &Share::edgeQueue);
  Level(all, &Share::shadedEdgeQueue);
  Level(all, &Share::floorQueue);
  Level(all, &Share::groundQueue);
  Level(all, &Share::translucentQueue);
  Level(all, &Share::standing);
  Level(all, &Share::inShade);
  Level(all, &Share::shadowCasters);
  Level(all, &Share::silhouettes);
  Level(all, &Share::edgeSilhouettes);
}

void FrameGeometry::Share::Clear() {
  points.clear();
  queued.clear();
  edgeQueue.clear();
  shadedEdgeQueue.clear();
  floorQueue.clear();
  groundQueue.clear();
  translucentQueue.clear();
  standing.clear();
  inShade.clear();
  shadowCasters.clear();
  silhouettes.clear();
  edgeSilhouettes.clear();
}

void FrameGeometry::Join() {
  const std::span<Share> built(shares.data(), shareEnds.size());
  size_t standingCount = 0, inShadeCount = 0, casterCount = 0;
  for (Share& share : built) {
    // Where this share's triangles start in each joined run: after shares with 10 and 4 standing
    // triangles, the third starts at 14. The ranges do not overlap, which is what allows the
    // parallel copy.
    share.joinsAt = {standingCount, inShadeCount, casterCount};
    standingCount += share.standing.size();
    inShadeCount += share.inShade.size();
    casterCount += share.shadowCasters.size();
  }
  // The long runs are copied side by side.
  standing.resize(standingCount);
  inShade.resize(inShadeCount);
  shadowCasters.resize(casterCount);
  loop.Run(static_cast<int>(built.size()), [&](int turn) {
    const Share& share = built[turn];
    std::ranges::copy(share.standing, standing.begin() + static_cast<ptrdiff_t>(share.joinsAt[0]));
    std::ranges::copy(share.inShade, inShade.begin() + static_cast<ptrdiff_t>(share.joinsAt[1]));
    std::ranges::copy(share.shadowCasters, shadowCasters.begin() + static_cast<ptrdiff_t>(share.joinsAt[2]));
  });

  joined.Clear();
  floor.clear();
  ground.clear();
  translucent.clear();
  silhouettes.clear();
  for (const Share& share : built) {
    // Queue entries index into their own share's triangles. If 20 are already joined, entry 3
    // becomes 23, so the offset must be read before the insert below.
    const int offset = static_cast<int>(joined.queued.size());
    const auto append = [&](std::vector<Queued>& to, const std::vector<Queued>& from) {
      for (const Queued& entry : from) to.push_back({entry.order, entry.index + offset});
    };
    joined.queued.insert(joined.queued.end(), share.queued.begin(), share.queued.end());
    append(joined.edgeQueue, share.edgeQueue);
    append(joined.shadedEdgeQueue, share.shadedEdgeQueue);
    append(joined.floorQueue, share.floorQueue);
    append(joined.groundQueue, share.groundQueue);
    append(joined.translucentQueue, share.translucentQueue);
    silhouettes.insert(silhouettes.end(), share.silhouettes.begin(), share.silhouettes.end());
  }
  // A second pass, so that the silhouettes crossing an edge come after those of all shares that do
  // not.
  for (const Share& share : built)
    silhouettes.insert(silhouettes.end(), share.edgeSilhouettes.begin(), share.edgeSilhouettes.end());
}

void FrameGeometry::PlacePoints(const MeshDraw& draw, const DrawList& list, Share& share) const {
  std::vector<PlacedPoint>& points = share.points;
  points.clear();
  for (const Mesh::Point& point : draw.mesh->points) {
    Vec3 position = Apply(draw.bones.empty() ? draw.toWorld : draw.bones[point.bone], point.position);
    // Added in world space after placing, so neighbouring meshes bend with the same gust whichever
    // way they are turned.
    if (point.sway > 0) position += Wind(position, list.Seconds()) * point.sway;
    if (point.ripple > 0) position.y += Wave(position, list.Seconds()) * point.ripple;
    const Vec3 clip = Apply(list.ToClip(), position);
    const uint8_t outside = EdgesPassed(clip);
    // Keeps only the edges that both the point and its shadow are beyond. A point past the left
    // edge whose shadow falls into the picture gets 0, which keeps its triangle as a possible
    // caster. The shadow is not worked out for points inside.
    const uint8_t shadowOutside = outside ? outside & EdgesPassed(Apply(list.ShadowToClip(), position)) : 0;
    points.push_back({position, clip, outside, shadowOutside});
  }
}

void FrameGeometry::AddTriangles(const MeshDraw& draw, Share& share) const {
  const std::vector<PlacedPoint>& points = share.points;
  // A mirroring matrix reverses the order of the corners, and with it the normal; this turns it
  // back.
  const float handedness = glm::determinant(glm::mat3(draw.toWorld)) < 0 ? -1 : 1;
  const bool tinted = draw.tint != Color{};
  const auto glow = static_cast<uint8_t>(Clamp01(draw.glow) * 255);

  for (const Mesh::Triangle& source : draw.mesh->triangles) {
    const PlacedPoint &a = points[source.points[0]], &b = points[source.points[1]],
                      &c = points[source.points[2]];
    // Drops a triangle only when it and its shadow are beyond the same edge. The stricter test on
    // the picture alone waits until after the shadow casters, which may stand outside it.
    if (a.shadowOutside & b.shadowOutside & c.shadowOutside) continue;

    Vec3 normal = glm::cross(b.position - a.position, c.position - a.position) * handedness;
    const float height = std::max({a.position.y, b.position.y, c.position.y});
    // The bitwise and of the three alphas is 255 only if each of them is.
    const bool isOpaque =
        draw.tint.a >= 1 && (source.colors[0].a & source.colors[1].a & source.colors[2].a) == 255;
    if (draw.castsShadow && source.castsShadow && isOpaque && height > kLowestShadowCaster &&
        (source.twoSided || glm::dot(normal, sunDirection) < 0)) {
      share.shadowCasters.push_back({a.position, b.position, c.position});
    }

    if (a.outside & b.outside & c.outside) continue;
    const float facing = glm::dot(normal, viewDirection);
    // Positive means that it faces away from the viewer, which only a two-sided triangle survives;
    // 0 is edge-on or without area.
    if (facing == 0 || (facing > 0 && !source.twoSided)) continue;
    // Scales the normal to the range of a signed byte and turns it towards the viewer when the
    // back is seen.
    normal *= (facing > 0 ? -127 : 127) / std::max(glm::length(normal), 1e-20f);

    WorldTriangle triangle;
    for (int i = 0; i < 3; ++i) {
      triangle[i] = {points[source.points[i]].position,
                     tinted ? Tinted(source.colors[i], draw.tint) : source.colors[i],
                     glm::i8vec4(normal, 0),
                     {std::max(source.glow, glow), source.grain, 0, 0}};
    }
    if (!isOpaque) {
      // What lies on the ground is behind whatever stands on it, however far it stretches.
      const float depth = glm::dot(a.position + b.position + c.position, viewDirection) / 3;
      // Low values are drawn first, so far things come before near ones. At height 0.1 a ground
      // triangle gets -4900, well ahead of the -300 of something at depth 300, and higher ground
      // follows lower.
      Enqueue(share, share.translucentQueue, height < kGroundHeight ? height * 1000 - 5000 : -depth,
              triangle);
    } else if (std::abs(height) < kFloorHeight && normal.y > 126.9f) {
      // Out of 127, this limit allows a tilt of about 2 degrees, against about 7 for the ground
      // below. The highest go first.
      Enqueue(share, share.floorQueue, -height, triangle);
    } else if (source.grain > 0 || (height < kGroundHeight && normal.y > 126)) {
      // Triangles with grain come here at any height and tilt.
      Enqueue(share, share.groundQueue, -height, triangle);
    } else {
      // As the shader finds it, from the normal that it is given.
      const bool isSunlit = glm::dot(Vec3(triangle[0].normal), sunDirection) < 0;
      if (a.outside | b.outside | c.outside) {
        // All get the same order, as no sorting by depth is needed here; the queue only holds them
        // back for the end of the run.
        Enqueue(share, isSunlit ? share.edgeQueue : share.shadedEdgeQueue, 0, triangle);
      } else {
        (isSunlit ? share.standing : share.inShade).push_back(triangle);
      }
    }
    // Reached only by triangles that passed the tests on the picture and on facing. The corners
    // are stored in clip space, unlike those of the other runs.
    if (draw.outline >= 0 && isOpaque) {
      const bool crossesEdge = a.outside | b.outside | c.outside;
      (crossesEdge ? share.edgeSilhouettes : share.silhouettes)
          .push_back({{a.clip, b.clip, c.clip}, draw.outline});
    }
  }
}

void FrameGeometry::AddBillboard(const Billboard& billboard, const RenderView& view) {
  // Even a softness of 0 is raised to 16 of 255, so some fading is left at the rim.
  const auto softness = static_cast<uint8_t>(std::max(Clamp01(billboard.softness) * 255, 16.f));
  const auto corner = [&](float x, float y) {
    // Brought forward by its radius, so that the ground does not cut it off.
    const Vec3 position = billboard.position + view.rotation * Vec3(x, y, -1) * billboard.radius;
    // The normal's place holds the corner instead, from -127 to 127 each way, and the glow is
    // full, so the light does not matter.
    return WorldVertex{
        position, Pack(billboard.color), glm::i8vec4(x * 127, y * 127, 0, 0), {255, 0, softness, 0}};
  };
  // Taken from the centre and not from the corners brought forward, and shared by both halves of
  // the square.
  const float order = -glm::dot(billboard.position, viewDirection);
  Enqueue(joined, joined.translucentQueue, order, {corner(-1, -1), corner(-1, 1), corner(1, 1)});
  Enqueue(joined, joined.translucentQueue, order, {corner(-1, -1), corner(1, 1), corner(1, -1)});
}

void FrameGeometry::Enqueue(Share& share, std::vector<Queued>& queue, float order,
                            const WorldTriangle& triangle) {
  // The index is the place that the triangle takes in the next line. Sorting then moves these
  // small entries and not whole triangles.
  queue.push_back({order, static_cast<int>(share.queued.size())});
  share.queued.push_back(triangle);
}

void FrameGeometry::Flush(std::vector<Queued>& queue, std::vector<WorldTriangle>& run) const {
  std::sort(queue.begin(), queue.end());
  // Looks triangles up in the joined share, so only its queues can be passed here. The run is
  // appended to, not replaced.
  for (const Queued& entry : queue) run.push_back(joined.queued[entry.index]);
  queue.clear();
}

}  // namespace Corvane
