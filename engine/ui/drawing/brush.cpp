/*
 * Turns a rectangle in a graphic's own pixels into four vertices and six indices, cropped, tinted
 * and placed on the screen.
 */
#include "engine/ui/drawing/brush.h"

#include "engine/ui/placement.h"

namespace Corvane {
namespace {

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr Vec3 kPaleGrey{0.72f, 0.77f, 0.86f};
constexpr float kGreyedPaleness = 0.25f;

glm::u8vec4 VertexColor(Color color, Color tint, bool isGreyed) {
  Vec3 rgb = Vec3(color.r, color.g, color.b) * Vec3(tint.r, tint.g, tint.b);
  if (isGreyed) rgb = Lerp(Vec3(glm::dot(rgb, kLuminance)), kPaleGrey, kGreyedPaleness);
  // Alpha multiplies all four channels, and the 0.5 rounds to nearest: white at alpha 0.5 becomes
  // 128 in each.
  return glm::clamp(Vec4(rgb, 1), 0.0f, 1.0f) * Clamp01(color.a * tint.a) * 255.0f + 0.5f;
}

}  // namespace

void Brush::Quad(const Rect& rect, int page, const Rect& uv, Color bottom, Color top) const {
  const Rect kept = crop ? Overlap(rect, *crop) : rect;
  if (!HasArea(kept)) return;

  auto& [vertices, indices, batches, pages] = list;
  // Only the last batch may be extended; joining an earlier one would change the drawing order.
  if (batches.empty() || batches.back().page != page || batches.back().clip != screenClip) {
    batches.push_back({page, screenClip, static_cast<uint32_t>(indices.size())});
  }
  // Must come before the vertices are added, as `vertices.size()` is still the index of the first
  // corner.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
  batches.back().indexCount += 6;

  for (const Vec2& point : {kept.min, Vec2(kept.max.x, kept.min.y), kept.max, Vec2(kept.min.x, kept.max.y)}) {
    // Measured against the uncropped `rect`, so a crop cuts the picture and gradient instead of
    // squeezing them. A crop that begins 25 pixels into a width of 100 starts at 0.25.
    const Vec2 fraction = (point - rect.min) / rect.Size();
    vertices.push_back({origin + right * point.x + up * point.y, PointIn(uv, fraction),
                        VertexColor(Lerp(bottom, top, fraction.y), tint, isGreyed)});
  }
}

}  // namespace Corvane
