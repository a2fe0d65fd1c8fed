/*
 * Paints an image or a text as textured quads through a brush, with shapes taken from the atlas
 * slots that the stamps hold. A card is a stack of rounded rectangles stretched from discs; a
 * picture, an icon or a letter is one quad. Lengths in canvas units become pixels here, and y
 * points up. The entry points take the brush by value, so changes to its tint and crop end with
 * the graphic.
 */
#include "engine/ui/drawing/paint_graphics.h"

#include <cmath>

#include "engine/ui/drawing/brush.h"
#include "engine/ui/drawing/stamps.h"
#include "engine/ui/image.h"
#include "engine/ui/lettering/typeface.h"
#include "engine/ui/text.h"

namespace Corvane {
namespace {

/// A smaller disc has no solid middle to stretch.
constexpr int kSmallestRadius = 2;
constexpr float kGreyedPictureAlpha = 0.6f;

struct RoundedShape {
  Rect rect;
  int radius;
  Color bottom;
  Color top;
  int blur = 0;
  int ring = 0;
  // Leaves out the middle quad, which is clear in a ring and covered in a shadow under an opaque
  // face.
  bool isHollow = false;
};

/// Nine quads: the quarters of a disc at the corners, and its middle lines stretched between them.
void PaintRounded(const RoundedShape& shape, const Brush& brush, Stamps& stamps) {
  const auto& [rect, radius, bottom, top, blur, ring, isHollow] = shape;
  if (!HasArea(rect)) return;
  const Atlas::Slot& disc = stamps.Disc(std::max(radius, kSmallestRadius), blur, ring);
  const Vec2 middle = disc.uv.Center();
  if (radius < kSmallestRadius) return brush.Quad(rect, disc.page, {middle, middle}, bottom, top);

  // A rect narrower than two radii gets squeezed corners, not overlapping ones.
  const Vec2 inset = glm::min(Vec2(radius), rect.Size() / 2.0f);
  // The disc's slot reaches blur + 1 pixels past its radius. A rect 100 wide with radius 12 and no
  // blur is cut at -1, 12, 88 and 101, so the corners show their 13 texels unscaled.
  const Vec2 fringe(blur + 1);
  const Vec2 points[] = {rect.min - fringe, rect.min + inset, rect.max - inset, rect.max + fringe};
  const Vec2 uvs[] = {disc.uv.min, middle, middle, disc.uv.max};
  const auto colorAt = [&](float y) { return Lerp(bottom, top, Clamp01((y - rect.min.y) / rect.Size().y)); };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (isHollow && x == 1 && y == 1) continue;
      brush.Quad({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, disc.page,
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, colorAt(points[y].y),
                 colorAt(points[y + 1].y));
    }
  }
}

void PaintCard(const Card& card, const Brush& brush, Stamps& stamps) {
  const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * brush.pixelsPerUnit)); };
  const Rect whole{{0, 0}, glm::round(brush.size)};
  const int lip = pixels(card.lip);
  const Rect face{{0, lip}, whole.max};
  if (!HasArea(face)) return;
  const int radius =
      std::min(pixels(card.radius), static_cast<int>(std::min(face.Size().x, face.Size().y) / 2));

  // What an opaque face would hide of the shadow and the lip is left out, to save filling it twice.
  if (const int blur = pixels(card.shadow); blur > 0) {
    const Vec2 drop(0, blur / 2);
    // The radius stays above the blur, or the disc's middle would not be solid enough to stretch.
    PaintRounded({{whole.min - drop, whole.max - drop},
                  std::max(radius, blur + kSmallestRadius),
                  card.shadowColor,
                  card.shadowColor,
                  blur,
                  0,
                  card.color.a == 1},
                 brush, stamps);
  }
  if (lip > 0) {
    // With lip 6 and radius 10 the strip is 26 tall: its upper corners, from 16 to 26, hide behind
    // the straight sides of the face, and it shows through below the face's own corners, from 6 to
    // 16.
    PaintRounded({{whole.min, {whole.max.x, lip + 2 * radius}}, radius, card.lipColor, card.lipColor}, brush,
                 stamps);
  }
  PaintRounded({face, radius, card.bottomColor.value_or(card.color), card.color}, brush, stamps);
  if (card.border > 0) {
    // A border never rounds away to nothing. The radius exceeds the ring by 2, which keeps the
    // disc's middle clear.
    const int ring = std::max(pixels(card.border), 1);
    PaintRounded(
        {face, std::max(radius, ring + kSmallestRadius), card.borderColor, card.borderColor, 0, ring, true},
        brush, stamps);
  }
}

void PaintStamp(const Atlas::Slot& slot, Image::Aspect aspect, Brush brush) {
  if (slot.size.x == 0) return;
  const Rect whole{{0, 0}, brush.size};
  // A fitted stamp keeps the size that it was rasterised at.
  Vec2 size = aspect == Image::Aspect::Stretch ? brush.size : slot.size;
  if (aspect == Image::Aspect::Cover) {
    // The larger ratio fills both sides: 200x100 in 150x150 grows by 1.5 to 300x150, and the crop
    // hides the rest without widening one set by the fill.
    size *= std::max(brush.size.x / size.x, brush.size.y / size.y);
    brush.crop = Overlap(brush.crop.value_or(whole), whole);
  }
  if (brush.isGreyed) brush.tint.a *= kGreyedPictureAlpha;
  const Vec2 corner = glm::round((brush.size - size) / 2.0f);
  brush.Quad({corner, corner + size}, slot.page, slot.uv, {}, {});
}

void PaintLetters(const Text& text, Color color, float outline, float drop, const Brush& brush,
                  Stamps& stamps) {
  const auto& [layout, fontSize, overflows] = text.Fit();
  const float size = fontSize * brush.pixelsPerUnit;
  const Vec2 align = Fraction(text.Alignment());
  const float top = Lerp(layout.Size().y * size, brush.size.y, align.y);
  // Centres the capitals in the line: 1.2 less 0.72 leaves 0.24 above and below, so the baseline
  // is 0.96 sizes under the top.
  const float firstBaseline = top - (TextLayout::kLineHeight + Typeface::kCapitalHeight) / 2 * size;

  for (const auto& [code, x, line] : layout.letters) {
    const float exactX = (brush.size.x - layout.lineWidths[line] * size) * align.x + x * size;
    // The drop is rounded apart from the baseline, so the shadow is equally far below its letter
    // in every line.
    const Vec2 pen(std::floor(exactX), std::round(firstBaseline - line * TextLayout::kLineHeight * size) -
                                           std::round(drop * brush.pixelsPerUnit));
    // At 10.5 the pen is 10 and the step 1 of 3, so few variants of a letter are needed.
    const auto penStep = static_cast<int>((exactX - pen.x) * Stamps::kPenSteps);
    const auto& [slot, corner] =
        stamps.Glyph(text.GetFont().weight, code, size, outline * brush.pixelsPerUnit, penStep);
    brush.Quad({pen + corner, pen + corner + slot.size}, slot.page, slot.uv, color, color);
  }
}

}  // namespace

void PaintImage(const Image& image, Brush brush, Stamps& stamps) {
  const Vec2Int room = glm::round(brush.size);
  if (room.x < 1 || room.y < 1) return;
  const Color color = image.GetColor();
  // The colour replaces the brush's tint, but the alpha that came with it still counts.
  brush.tint = color.WithAlpha(color.a * brush.tint.a);
  if (image.Fill() < 1) brush.crop = {{0, 0}, {brush.size.x * image.Fill(), brush.size.y}};

  const Sprite& sprite = image.GetSprite();
  const bool covers = image.GetAspect() != Image::Aspect::Fit;
  if (const auto* card = sprite.As<Card>()) {
    PaintCard(*card, brush, stamps);
  } else if (const auto* picture = sprite.As<Picture>()) {
    PaintStamp(stamps.Drawing(*picture, room, covers), image.GetAspect(), brush);
  } else if (const auto* icon = sprite.As<ModelIcon>()) {
    // In a room of 100x60 an icon is 100 wide to cover or stretch, and 60 to fit.
    const int side = covers ? std::max(room.x, room.y) : std::min(room.x, room.y);
    PaintStamp(stamps.Icon(*icon, side), image.GetAspect(), brush);
  }
}

void PaintText(const Text& text, Brush brush, Stamps& stamps) {
  const Font& font = text.GetFont();
  // The text's alpha fades shadow, outline and letters alike. The letters' colour is therefore
  // passed opaque, or alpha would count twice.
  brush.tint.a *= text.Alpha();
  // Painted from back to front. The shadow is as thick as the outlined letter.
  if (font.shadow > 0) PaintLetters(text, font.shadowColor, font.outline, font.shadow, brush, stamps);
  if (font.outline > 0) PaintLetters(text, font.outlineColor, font.outline, 0, brush, stamps);
  PaintLetters(text, text.GetColor().WithAlpha(1), 0, 0, brush, stamps);
}

}  // namespace Corvane
