/*
 * Keeps a tapping hand on a moving spot. A subclass stores its target and calls ShowAnimation,
 * which starts the taps and places the hand; LateUpdate then places it again each frame until the
 * taps are over. Spot supplies the position, from a world point or from the interface.
 */
#include "game/tutorials/widgets/pointer_elements.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/cameras/level_camera.h"

namespace Corvane::Tarnwick {

void APointerElement::Awake() {
  startColor = pointerImage->GetColor();
  pointerImage->Owner().SetActive(false);
}

void APointerElement::ShowAnimation(Vec2 offset, int tapsQuantity) {
  spotOffset = offset;
  showSequence.Kill();
  showSequence = tap.Play(*pointerImage, startColor, pressColor)
                     .SetLoops(tapsQuantity < 1 ? Tween::kForever : tapsQuantity)
                     .OnComplete([this] { Hide(); });
  Place();
}

void APointerElement::Hide() {
  showSequence.Kill();
  pointerImage->Owner().SetActive(false);
}

void APointerElement::LateUpdate() {
  if (!IsCompleted()) Place();
}

void APointerElement::Place() {
  // Looked up each time, as a UI pointer can change parents. There must be a canvas above it.
  const float scaleFactor = Owner().FindInParents<Canvas>()->ScaleFactor();
  // With a scale of 2, an offset of (180, -30) moves the tip by (360, -60) pixels.
  const Vec2 tip = Spot() + spotOffset * scaleFactor;
  Owner().SetPosition(Vec3(tip, 0));

  // Where there is no room for the hand below its fingertip, it comes from above.
  const float handHeight = RectTransform::LocalRectOf(pointerImage->Owner()).Size().y * scaleFactor;
  Owner().SetLocalRotation(tip.y < handHeight ? AngleAxis(180, kForward) : kNoRotation);
}

void PointerWorldElement::Show(Vec3 position, Vec2 offset, int tapsQuantity) {
  worldPosition = position;
  ShowAnimation(offset, tapsQuantity);
}

Vec2 PointerWorldElement::Spot() const { return levelCamera->GetCamera().WorldToScreenPoint(worldPosition); }

UISpot::UISpot(const RectTransform& target) : target(target), position(target.ScreenRect().Center()) {}

// Follows the rectangle while it exists, then falls back on the centre recorded at construction.
Vec2 UISpot::Position() const { return target ? target->ScreenRect().Center() : position; }

void PointerUIElement::Show(UISpot target, Vec2 offset, int tapsQuantity, Object* root) {
  spot = target;
  if (root) Owner().SetParent(*root);
  ShowAnimation(offset, tapsQuantity);
}

void PointerUIElement::Hide() {
  // Moved back first, so the hand does not stay behind under a root it was lent to.
  if (Owner().Parent() != baseRoot.Get()) Owner().SetParent(*baseRoot);
  APointerElement::Hide();
}

}  // namespace Corvane::Tarnwick
