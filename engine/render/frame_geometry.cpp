#include "engine/render/frame_geometry.h"

namespace Corvane {
namespace {

constexpr float kGroundHeight = 0.25f;       // What lies flat below this is ground.
constexpr float kFloorHeight = 0.06f;        // Ground this near to y = 0 may be lit as if it lay there.
constexpr float kLowestShadowCaster = 0.1f;  // Lower triangles cast no shadow worth drawing.

uint8_t EdgesPassed(Vec2 clip) {
  return (clip.x < -1) | (clip.x > 1) << 1 | (clip.y < -1) << 2 | (clip.y > 1) << 3;
}

Vec3 Apply(const Mat4& matrix, Vec3 point) {
  return Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y + Vec3(matrix[2]) * point.z + Vec3(matrix[3]);
}

/// Gusts travel across the city, and a quicker flutter rides on them.
Vec3 Wind(Vec3 position, float seconds) {
  const float gust = std::sin(seconds * 1.3f - position.x * 0.35f - position.z * 0.2f);
  const float flutter = std::sin(seconds * 2.9f + position.x * 1.1f + position.z * 1.7f);
  return Vec3(0.9f, 0, -0.4f) * gust + Vec3(0.15f, 0.2f, 0.4f) * flutter;
}

float Wave(Vec3 position, float seconds) {
  return 0.5f * (std::sin(seconds * 1.4f + position.x * 1.9f + position.z * 0.7f) +
                 std::sin(seconds * 1.1f - position.x * 0.8f + position.z * 2.3f));
}

PackedColor Tinted(PackedColor color, const Color& tint) {
  return PackedColor(glm::min(Vec4(color) * Vec4(tint.r, tint.g, tint.b, tint.a), 255.f));
}

}  // namespace

void FrameGeometry::Build(const DrawList& list) {
  viewDirection = list.View().rotation * kForward;
  sunDirection = list.GetLight().SunDirection();
  queued.clear();
  standing.clear();
  inShade.clear();
  floor.clear();
  ground.clear();
  translucent.clear();
  shadowCasters.clear();
  silhouettes.clear();

  meshQueue.clear();
  for (const MeshDraw& draw : list.Meshes()) {
    const float depth = glm::dot(Apply(draw.toWorld, draw.mesh->bounds.center), viewDirection);
    meshQueue.push_back({depth, static_cast<int>(meshQueue.size())});
  }
  std::sort(meshQueue.begin(), meshQueue.end());
  for (const Queued& entry : meshQueue) {
    PlacePoints(list.Meshes()[entry.index], list);
    AddTriangles(list.Meshes()[entry.index]);
  }
  for (const Billboard& billboard : list.Billboards()) AddBillboard(billboard, list.View());
  Flush(edgeQueue, standing);
  Flush(shadedEdgeQueue, inShade);
  Flush(floorQueue, floor);
  Flush(groundQueue, ground);
  Flush(translucentQueue, translucent);
}

void FrameGeometry::PlacePoints(const MeshDraw& draw, const DrawList& list) {
  points.clear();
  for (const Mesh::Point& point : draw.mesh->points) {
    Vec3 position = Apply(draw.bones.empty() ? draw.toWorld : draw.bones[point.bone], point.position);
    if (point.sway > 0) position += Wind(position, list.Seconds()) * point.sway;
    if (point.ripple > 0) position.y += Wave(position, list.Seconds()) * point.ripple;
    const Vec3 clip = Apply(list.ToClip(), position);
    const uint8_t outside = EdgesPassed(clip);
    const uint8_t shadowOutside = outside ? outside & EdgesPassed(Apply(list.ShadowToClip(), position)) : 0;
    points.push_back({position, clip, outside, shadowOutside});
  }
}

void FrameGeometry::AddTriangles(const MeshDraw& draw) {
  const float handedness = glm::determinant(glm::mat3(draw.toWorld)) < 0 ? -1 : 1;
  const bool tinted = draw.tint != Color{};
  const auto glow = static_cast<uint8_t>(Clamp01(draw.glow) * 255);

  for (const Mesh::Triangle& source : draw.mesh->triangles) {
    const PlacedPoint &a = points[source.points[0]], &b = points[source.points[1]],
                      &c = points[source.points[2]];
    if (a.shadowOutside & b.shadowOutside & c.shadowOutside) continue;

    Vec3 normal = glm::cross(b.position - a.position, c.position - a.position) * handedness;
    const float height = std::max({a.position.y, b.position.y, c.position.y});
    const bool isOpaque =
        draw.tint.a >= 1 && (source.colors[0].a & source.colors[1].a & source.colors[2].a) == 255;
    if (draw.castsShadow && source.castsShadow && isOpaque && height > kLowestShadowCaster &&
        (source.twoSided || glm::dot(normal, sunDirection) < 0)) {
      shadowCasters.push_back({a.position, b.position, c.position});
    }

    if (a.outside & b.outside & c.outside) continue;
    const float facing = glm::dot(normal, viewDirection);
    if (facing == 0 || (facing > 0 && !source.twoSided)) continue;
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
      Enqueue(translucentQueue, height < kGroundHeight ? height * 1000 - 5000 : -depth, triangle);
    } else if (std::abs(height) < kFloorHeight && normal.y > 126.9f) {
      Enqueue(floorQueue, -height, triangle);
    } else if (source.grain > 0 || (height < kGroundHeight && normal.y > 126)) {
      Enqueue(groundQueue, -height, triangle);
    } else {
      // As the shader finds it, from the normal that it is given.
      const bool isSunlit = glm::dot(Vec3(triangle[0].normal), sunDirection) < 0;
      if (a.outside | b.outside | c.outside) {
        Enqueue(isSunlit ? edgeQueue : shadedEdgeQueue, 0, triangle);
      } else {
        (isSunlit ? standing : inShade).push_back(triangle);
      }
    }
    if (draw.outline >= 0 && isOpaque) silhouettes.push_back({{a.clip, b.clip, c.clip}, draw.outline});
  }
}

void FrameGeometry::AddBillboard(const Billboard& billboard, const RenderView& view) {
  const auto softness = static_cast<uint8_t>(std::max(Clamp01(billboard.softness) * 255, 16.f));
  const auto corner = [&](float x, float y) {
    // Brought forward by its radius, so that the ground does not cut it off.
    const Vec3 position = billboard.position + view.rotation * Vec3(x, y, -1) * billboard.radius;
    return WorldVertex{
        position, Pack(billboard.color), glm::i8vec4(x * 127, y * 127, 0, 0), {255, 0, softness, 0}};
  };
  const float order = -glm::dot(billboard.position, viewDirection);
  Enqueue(translucentQueue, order, {corner(-1, -1), corner(-1, 1), corner(1, 1)});
  Enqueue(translucentQueue, order, {corner(-1, -1), corner(1, 1), corner(1, -1)});
}

void FrameGeometry::Enqueue(std::vector<Queued>& queue, float order, const WorldTriangle& triangle) {
  queue.push_back({order, static_cast<int>(queued.size())});
  queued.push_back(triangle);
}

void FrameGeometry::Flush(std::vector<Queued>& queue, std::vector<WorldTriangle>& run) const {
  std::sort(queue.begin(), queue.end());
  for (const Queued& entry : queue) run.push_back(queued[entry.index]);
  queue.clear();
}

}  // namespace Corvane
