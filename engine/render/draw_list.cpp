/*
 * Collects what one frame shows and answers questions about its view. Begin comes first: it works
 * out the matrices and the coarseness that Sees, ApparentSize and Add depend on, and empties the
 * lists without giving up their memory.
 */
#include "engine/render/draw_list.h"

#include "engine/render/models/mesh.h"

namespace Corvane {
namespace {

constexpr float kDepthMetres = 300;          // Before and behind the view's position.
constexpr float kLeastShadowedSize = 0.03f;  // 29 pixels of 960.
// Views at least this high take coarse meshes, each built for the pixel of a view up to a step higher.
constexpr float kCoarseViewMetres = 38;
constexpr float kCoarseStep = 1.125f;

}  // namespace

Mat4 RenderView::ToClip() const {
  return glm::inverse(Compose(position, rotation, {halfSize, kDepthMetres}));
}

void DrawList::Begin(const RenderView& newView, const Light& newLight, float newSeconds) {
  ++serial;
  view = newView;
  light = newLight;
  seconds = newSeconds;
  coarseness = 0;
  if (const float height = 2 * view.halfSize.y; height >= kCoarseViewMetres) {
    // A view 45 m high is 1.44 steps above 38, rounded up to 2, which gives 38 * 1.125 * 1.125 /
    // 960, or about 0.05 m. At exactly 38 the steps are 0 and are raised to 1.
    const float steps = std::ceil(std::log(height / kCoarseViewMetres) / std::log(kCoarseStep));
    coarseness = kCoarseViewMetres * std::pow(kCoarseStep, std::max(steps, 1.f)) / 960;
  }
  toClip = view.ToClip();

  const Vec3 sun = light.SunDirection();
  Mat4 toGround(1);
  // Slides a point along the sunlight down to y = 0: with the sun at (0.6, -0.8, 0), a point 4 m
  // up lands 3 m further along x. The lower bound of 0.1 keeps shadows of a low sun from growing
  // without end.
  toGround[1] = Vec4(Vec3(sun.x, 0, sun.z) / std::max(-sun.y, 0.1f), 0);
  shadowToClip = toClip * toGround;

  meshes.clear();
  billboards.clear();
  outlines.clear();
}

bool DrawList::Sees(const Bounds& bounds) const {
  // One box around both the thing and its shadow, so it may say yes when only the space between
  // them is in view. Depth is not tested.
  const Bounds reach = bounds.Transformed(toClip).Including(bounds.Transformed(shadowToClip));
  const Vec3 gap = glm::abs(reach.center) - reach.size * 0.5f;
  return gap.x < 1 && gap.y < 1;
}

float DrawList::ApparentSize(const MeshDraw& draw) const {
  const Vec3 size = draw.mesh->bounds.size;
  const float longest =
      std::max({size.x * glm::length(draw.toWorld[0]), size.y * glm::length(draw.toWorld[1]),
                size.z * glm::length(draw.toWorld[2])});
  return longest / (2 * view.halfSize.y);
}

void DrawList::Add(const MeshDraw& draw) {
  meshes.push_back(draw);
  // Only the stored copy loses its shadow, not the caller's draw.
  if (ApparentSize(draw) < kLeastShadowedSize) meshes.back().castsShadow = false;
}

int DrawList::AddOutline(Color color) {
  outlines.push_back(color);
  return static_cast<int>(outlines.size()) - 1;
}

}  // namespace Corvane
