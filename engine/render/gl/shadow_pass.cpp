#include "engine/render/gl/shadow_pass.h"

#include "engine/render/frame_geometry.h"

namespace Corvane {
namespace {

constexpr Vec2Int kMapSize{768, 1280};
constexpr float kTallestReceiver = 9;  // Metres. Anything higher is unshadowed near the picture's edges.

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1); }
)";

/// The sun's view of all that `view` shows. It moves in whole texels and changes size in steps, so that the
/// edges of shadows hold still while the camera moves.
RenderView SunView(const RenderView& view, Vec3 sunDirection) {
  const Vec3 forward = view.rotation * kForward;
  // The map's long side follows the picture's.
  const Vec3 longSide = view.rotation * (view.halfSize.y >= view.halfSize.x ? kUp : kRight);
  const Quat rotation = LookRotation(sunDirection, Vec3(longSide.x, 0.01f, longSide.z));
  const float tallest = std::min(kTallestReceiver, 2 * view.halfSize.y);

  std::optional<Bounds> seen;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Ray ray{view.position + view.rotation * Vec3(corner * view.halfSize, 0), forward};
    for (const float height : {0.f, tallest}) {
      const Vec3 point =
          glm::inverse(rotation) * ray.At((height - ray.origin.y) / std::min(forward.y, -0.2f));
      seen = seen.value_or(Bounds{point, {}}).Including(point);
    }
  }

  constexpr float kSizeStep = 1.1f;
  const Vec2 steps = glm::ceil(glm::log(Vec2(seen->size) * 0.51f) / std::log(kSizeStep));
  const Vec2 halfSize = glm::pow(Vec2(kSizeStep), steps);
  const Vec2 texel = 2.f * halfSize / Vec2(kMapSize);
  return {rotation * Vec3(glm::round(Vec2(seen->center) / texel) * texel, seen->center.z), rotation,
          halfSize};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// False for a triangle that falls between the middles of the map's texels, or beside the map, and so would
/// draw nothing. The middles are at whole numbers.
bool MayMarkMap(Vec2 a, Vec2 b, Vec2 c) {
  constexpr int kMostTexelsTried = 6;
  const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
  const Vec2Int first = Vec2Int(glm::clamp(low + 1.f, Vec2(0), Vec2(kMapSize)));
  const Vec2Int end = Vec2Int(glm::clamp(high + 1.f, Vec2(0), Vec2(kMapSize)));
  if ((end.x - first.x) * (end.y - first.y) > kMostTexelsTried) return true;

  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 middle(x, y);
      const bool side = Cross(b - a, middle - a) > 0;
      if ((Cross(c - b, middle - b) > 0) == side && (Cross(a - c, middle - c) > 0) == side) return true;
    }
  }
  return false;
}

}  // namespace

ShadowPass::ShadowPass()
    : program(kVertexShader, "void main() {}"),
      stream(sizeof(Vec3), {{3, GL_FLOAT, 0}}),
      map(kMapSize, GL_DEPTH_COMPONENT32F),
      target(map, GL_DEPTH_ATTACHMENT) {
  map.Set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowPass::Aim(const DrawList& list) {
  const RenderView sunView = SunView(list.View(), list.GetLight().SunDirection());
  const Vec2 texel = 2.f * sunView.halfSize / Vec2(kMapSize);
  texelMetres = std::max(texel.x, texel.y);
  toClip = sunView.ToClip();
  toMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * toClip;
}

void ShadowPass::Draw(const FrameGeometry& geometry, RenderStats& stats) {
  ChooseCasters(geometry);

  target.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  program.Use();
  program.Set("toClip", toClip);
  stream.Upload(casters);
  stream.Draw(stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
}

void ShadowPass::ChooseCasters(const FrameGeometry& geometry) {
  const Vec2 size(kMapSize);
  const glm::mat3x2 axes(Vec2(toMap[0]) * size, Vec2(toMap[1]) * size, Vec2(toMap[2]) * size);
  const Vec2 origin = Vec2(toMap[3]) * size - 0.5f;
  casters.clear();
  for (const auto& corners : geometry.ShadowCasters()) {
    if (MayMarkMap(axes * corners[0] + origin, axes * corners[1] + origin, axes * corners[2] + origin))
      casters.push_back(corners);
  }
}

}  // namespace Corvane
