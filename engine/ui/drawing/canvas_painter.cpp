/*
 * Rebuilds the interface's draw list each time it paints. `Canvases` supplies the shown objects in
 * order; each running image or text in sight gets a `Brush` that maps its pixels to the screen,
 * and the paint functions add its quads with bitmaps from `stamps`. Vertices and batches last for
 * one paint, while pages are kept for the next.
 */
#include "engine/ui/drawing/canvas_painter.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/drawing/brush.h"
#include "engine/ui/drawing/paint_graphics.h"
#include "engine/ui/drawing/stamps.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Corvane {
namespace {

/// How far a shadow or an overflowing text may reach beyond its rectangle, in canvas units.
constexpr float kReach = 40;
/// Up to this scale a graphic keeps its ordinary bitmaps, so a punch or a pop rasterises nothing new.
constexpr float kLargestStretch = 1.4f;

// The rectangle is widened before the test, or a shadow would vanish as soon as its graphic left
// the clip.
bool IsInSight(const ShownObject& shown) {
  const Rect rect = RectTransform::ScreenRectOf(*shown.object);
  const float reach = kReach * shown.canvas->ScaleFactor();
  return HasArea(Overlap({rect.min - reach, rect.max + reach}, shown.clip));
}

Brush BrushFor(const ShownObject& shown, CanvasDrawList& list) {
  const Rect rect = RectTransform::LocalRectOf(*shown.object);
  const Mat4& toScreen = shown.object->WorldMatrix();
  float pixelsPerUnit = shown.canvas->ScaleFactor();
  // The second column's length is the screen pixels to one unit of the object's height. At a
  // canvas scale of 2, an object scaled by 1.5 gives 3, which is above 2.8, so its bitmaps are
  // made for 4.
  if (glm::length(Vec2(toScreen[1])) > pixelsPerUnit * kLargestStretch) pixelsPerUnit *= 2;

  Brush brush{.list = list,
              .size = rect.Size() * pixelsPerUnit,
              .pixelsPerUnit = pixelsPerUnit,
              .origin = shown.object->TransformPoint({rect.min, 0}),
              .right = Vec2(toScreen[0]) / pixelsPerUnit,
              .up = Vec2(toScreen[1]) / pixelsPerUnit,
              .screenClip = {glm::round(shown.clip.min), glm::round(shown.clip.max)},
              .tint = Color{}.WithAlpha(shown.alpha),
              .isGreyed = shown.button && shown.button->LooksDisabled()};

  // Shrinks about the centre of the button, not of the graphic, so that a label or icon under the
  // button moves together with its background.
  if (const float dip = shown.button ? shown.button->DipScale() : 1; dip != 1) {
    brush.origin = Lerp(RectTransform::ScreenRectOf(shown.button->Owner()).Center(), brush.origin, dip);
    brush.right *= dip;
    brush.up *= dip;
  }
  // Pixel on pixel keeps edges and letters sharp.
  if (brush.right == Vec2(1, 0) && brush.up == Vec2(0, 1)) brush.origin = glm::round(brush.origin);
  return brush;
}

}  // namespace

class CanvasPainter::Painting {
 public:
  explicit Painting(IconRenderer renderIcon) : stamps(list.pages, std::move(renderIcon)) {}

  const CanvasDrawList& Paint() {
    // The pages stay, because `stamps` works on them and their bitmaps serve later frames.
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    // Trimming comes before the visit, while no vertex yet refers to a page.
    stamps.Trim();
    Canvases::Current().VisitShown([this](const ShownObject& shown) { PaintObject(shown); });
    // The list is reused, so the next call overwrites what this reference shows.
    return list;
  }

 private:
  void PaintObject(const ShownObject& shown) {
    for (const auto& component : shown.object->Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->IsRunning() || graphic->Alpha() <= 0 || !IsInSight(shown)) continue;
      if (const auto* image = dynamic_cast<const Image*>(graphic))
        PaintImage(*image, BrushFor(shown, list), stamps);
      if (const auto* text = dynamic_cast<const Text*>(graphic))
        PaintText(*text, BrushFor(shown, list), stamps);
    }
  }

  // Must be declared before `stamps`, which is built from its `pages`.
  CanvasDrawList list;
  Stamps stamps;
};

CanvasPainter::CanvasPainter(IconRenderer renderIcon)
    : painting(std::make_unique<Painting>(std::move(renderIcon))) {}

// Defined here because `unique_ptr` needs the complete `Painting` to delete it.
CanvasPainter::~CanvasPainter() = default;

const CanvasDrawList& CanvasPainter::Paint() { return painting->Paint(); }

}  // namespace Corvane
