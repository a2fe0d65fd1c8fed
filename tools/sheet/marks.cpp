/*
 * Draws on bitmaps and builds small meshes for the sheets. The bitmap functions write four bytes
 * per pixel, row after row, straight into the target. The mesh functions return geometry in metres
 * for the caller to add to a draw list, which then points to it.
 */
#include "tools/sheet/marks.h"

#include "engine/render/models/block_letters.h"
#include "engine/render/models/palette.h"

namespace Corvane::Sheet {
namespace {

// `max` is exclusive and cut to the target; `min` is used as given, so it must not be negative.
void Fill(Vec2Int min, Vec2Int max, PackedColor color, Bitmap& target) {
  max = glm::min(max, target.size);
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) std::copy_n(&color.r, 4, &target.pixels[(y * target.size.x + x) * 4]);
  }
}

}  // namespace

Bitmap BlankSheet(Vec2Int size) { return {size, std::vector<uint8_t>(size.x * size.y * 4, 255)}; }

// Copies whole rows without clipping, so the source must fit into the target at that corner.
void Paste(const Bitmap& source, Vec2Int topLeft, Bitmap& target) {
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(&source.pixels[y * source.size.x * 4], source.size.x * 4,
                &target.pixels[((topLeft.y + y) * target.size.x + topLeft.x) * 4]);
  }
}

void Label(std::string_view text, Vec2Int topLeft, int width, Bitmap& target) {
  constexpr float kLetterPixels = 10;
  constexpr int kPadding = 3;
  const std::vector<Rect> strokes = LayOutBlockLetters(text);
  Rect all;
  for (const Rect& stroke : strokes) all = {glm::min(all.min, stroke.min), glm::max(all.max, stroke.max)};

  // Letters count y upwards and bitmaps downwards, so y is measured from the top of the text. A
  // point 0.5 right of the text's left edge and 0.2 below its top lands at (8, 5) from the corner.
  // Only x is held to `width`.
  const auto toPixel = [&](float x, float y) {
    const Vec2Int pixel = Vec2Int(glm::round(Vec2(x - all.min.x, all.max.y - y) * kLetterPixels)) + kPadding;
    return topLeft + Vec2Int(std::min(pixel.x, width), pixel.y);
  };
  // The band goes first, or it would cover the strokes. With a width of the cell less 4, the
  // padding of 3 ends it just before the line between cells.
  Fill(topLeft, toPixel(all.max.x, all.min.y) + kPadding, {38, 48, 63, 255}, target);
  for (const auto& [min, max] : strokes)
    Fill(toPixel(min.x, max.y), toPixel(max.x, min.y), PackedColor(255), target);
}

Mesh Floor(const std::string& colorName) {
  const ColorTable& palette = Palette::Shared().colors;
  if (!palette.contains(colorName)) throw std::runtime_error("There is no colour named " + colorName);
  const PackedColor color = Pack(palette.at(colorName));
  // One large triangle, a centimetre down so that it does not compete in depth with faces at
  // height zero.
  return {{{{-200, -0.01f, -100}}, {{0, -0.01f, 200}}, {{200, -0.01f, -100}}},
          {{{0, 1, 2}, {color, color, color}}}};
}

Mesh FootprintMarks(std::span<const Footprint> footprints) {
  constexpr float kFrameMetres = 0.1f;
  const PackedColor red(255, 30, 90, 255);
  Mesh mesh;
  for (const Footprint& footprint : footprints) {
    // Indices count through the whole mesh: the second footprint starts at 8.
    const auto first = static_cast<uint32_t>(mesh.points.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      for (const float outset : {0.f, kFrameMetres}) {
        const Vec2 local = corner * (footprint.size / 2.f + outset);
        mesh.points.push_back(
            {footprint.center + AngleAxis(footprint.yaw, kUp) * Vec3(local.x, 0.2f, local.y)});
      }
    }
    // Even points are inner corners and odd ones outer, so three in a row make a triangle of the
    // frame. The remainder closes the ring: the last two are 6, 7, 0 and 7, 0, 1. Their winding
    // alternates, hence `twoSided`.
    for (uint32_t i = 0; i < 8; ++i) {
      mesh.triangles.push_back({.points = {first + i, first + (i + 1) % 8, first + (i + 2) % 8},
                                .colors = {red, red, red},
                                .glow = 255,
                                .twoSided = true,
                                .castsShadow = false});
    }
  }
  return mesh;
}

}  // namespace Corvane::Sheet
