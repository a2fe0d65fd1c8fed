/*
 * Gives a canvas its scale and its `RectTransform`, and lists it with `Canvases` while it is
 * enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvases.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

float Canvas::ScaleFactor() const {
  const auto scaleToFit = [](Vec2 units) {
    // The lower bound of 1 keeps the scale above 0 when the screen has no size.
    const Vec2 ratio = glm::max(Engine::Current().screenSize, Vec2(1)) / units;
    return std::min(ratio.x, ratio.y);
  };
  // At 1920 by 1080 the default sizes give 1.125 and 1.5, so 1.5 wins; at 1080 by 1920 they give 2
  // and 1.125, so 2 wins.
  return std::max(scaleToFit(referenceSize), scaleToFit(wideReferenceSize));
}

void Canvas::Validate() const {
  CheckField(referenceSize.x > 0 && referenceSize.y > 0, "referenceSize", "must be above 0");
  CheckField(wideReferenceSize.x > 0 && wideReferenceSize.y > 0, "wideReferenceSize", "must be above 0");
}

void Canvas::Awake() {
  if (!Owner().Find<RectTransform>()) Owner().Add<RectTransform>();
}

void Canvas::OnEnable() { Canvases::Current().Add(*this); }

void Canvas::OnDisable() { Canvases::Current().Remove(*this); }

}  // namespace Corvane
