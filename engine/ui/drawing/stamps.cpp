/*
 * Rasterises discs, pictures, icons and letters on first request and remembers their atlas slots
 * by everything that shapes their pixels. Each lookup adds a missing entry and then returns a
 * reference to it. Trim drops the atlas and the lookups together, which ends all those references.
 */
#include "engine/ui/drawing/stamps.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/host/svg.h"
#include "engine/ui/lettering/typeface.h"

namespace Corvane {
namespace {

constexpr int64_t kLeastBudgetPixels = 24'000'000;
constexpr int kLongestSide = 4096;

Bitmap RasterizeDisc(int radius, int blur, int ring) {
  // One more texel than radius and blur keeps a clear edge around the disc.
  const int half = radius + blur + 1;
  Bitmap bitmap{Vec2Int(2 * half), std::vector<uint8_t>(4 * half * half * 4, 255)};
  for (int i = 0; i < 4 * half * half; ++i) {
    // Depth counts inwards from the edge, measured at the texel's centre.
    const float depth = radius - glm::length(Vec2(i % (2 * half) - half, i / (2 * half) - half) + 0.5f);
    float coverage = blur > 0 ? glm::smoothstep<float>(-blur, blur, depth) : Clamp01(depth + 0.5f);
    // Takes away a disc smaller by the ring's width.
    if (ring > 0) coverage -= Clamp01(depth - ring + 0.5f);
    bitmap.pixels[i * 4 + 3] = static_cast<uint8_t>(Clamp01(coverage) * 255 + 0.5f);
  }
  return bitmap;
}

Bitmap RasterizePicture(const Picture& picture, Vec2Int room, bool covers) {
  try {
    const std::string svg = Resources::Current().ReadFile(picture.file);
    if (covers) {
      constexpr int kProbeSide = 64;
      // The probe gives the picture's proportions. The side that would overshoot is then set free:
      // 64x32 in a room of 100x100 frees the width and comes out as 200x100.
      const Vec2Int shape = RasterizeSvg(svg, Vec2Int(kProbeSide)).size;
      room[shape.x * room.y > shape.y * room.x ? 0 : 1] = kLongestSide;
    }
    return RasterizeSvg(svg, glm::min(room, kLongestSide));
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot draw {}: {}", picture.file, error.what());
    // The empty bitmap is remembered like any other, so a broken file is not read again for the
    // same request until a trim.
    return {};
  }
}

}  // namespace

Stamps::Stamps(std::vector<AtlasPage>& pages, CanvasPainter::IconRenderer renderIcon)
    : atlas(pages), renderIcon(std::move(renderIcon)) {}

void Stamps::Trim() {
  // The budget leaves room for what one frame needs, or a very large screen would start afresh in every one.
  if (budgetPixels == 0) budgetPixels = std::max(kLeastBudgetPixels, 2 * atlas.PixelCount());
  if (atlas.PixelCount() <= budgetPixels) return;
  budgetPixels = 0;
  atlas.Clear();
  discs.clear();
  drawings.clear();
  icons.clear();
  letters.clear();
}

const Atlas::Slot& Stamps::Disc(int radius, int blur, int ring) {
  const auto [entry, isNew] = discs.try_emplace({radius, blur, ring});
  if (isNew) entry->second = atlas.Add(RasterizeDisc(radius, blur, ring));
  return entry->second;
}

const Atlas::Slot& Stamps::Drawing(const Picture& picture, Vec2Int room, bool covers) {
  const auto [entry, isNew] = drawings[picture.file].try_emplace({room.x, room.y, covers});
  if (isNew) entry->second = atlas.Add(RasterizePicture(picture, room, covers));
  return entry->second;
}

const Atlas::Slot& Stamps::Icon(const ModelIcon& icon, int side) {
  for (const IconStamp& stamp : icons) {
    if (stamp.side == side && stamp.icon == icon) return stamp.slot;
  }
  // Growing the vector can move its elements, so the reference holds only until another icon is
  // added.
  return icons.emplace_back(IconStamp{icon, side, atlas.Add(renderIcon ? renderIcon(icon, side) : Bitmap{})})
      .slot;
}

const Stamps::Letter& Stamps::Glyph(FontWeight weight, char32_t code, float size, float outline,
                                    int penStep) {
  const auto [entry, isNew] = letters.try_emplace({weight, code, size, outline, penStep});
  if (isNew) {
    // Step 1 draws the letter a third of a pixel to the right.
    const float shift = static_cast<float>(penStep) / kPenSteps;
    const Typeface::Glyph glyph = Typeface::Of(weight).Rasterize(code, size, outline, shift);
    entry->second = {atlas.Add(glyph.bitmap), glyph.corner};
  }
  return entry->second;
}

}  // namespace Corvane
