#pragma once

#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

/// Shows as much of `content`, a child, as fits its own rectangle, and moves it along one axis by drag, fling
/// and wheel, on the real clock. Content that fits rests at the top, or at the left.
class ScrollView : public Mask {
 public:
  RectTransform& Content() const { return *content; }
  bool IsHorizontal() const { return horizontal; }

  /// How far the content can travel, in canvas units; 0 when it fits.
  float Range() const;
  /// Brings `target` as near to the middle as the ends allow.
  void ScrollToCenter(const RectTransform& target);
  bool IsMoving() const { return isHeld || velocity != 0; }
  /// Whether it glides too fast for a finger to have aimed at anything in it.
  bool IsFlung() const;

  // For the finger and the wheel.

  void Grab();
  void Drag(Vec2 screenDelta);
  void Release();
  void Wheel(float notches);

 protected:
  void OnDisable() override;

 private:
  void LateUpdate() override;

  int Axis() const { return horizontal ? 0 : 1; }
  /// Which way along the axis the content moves to show what comes later.
  float Onward() const { return horizontal ? -1 : 1; }
  /// How far the content has travelled from its start.
  float Offset() const;
  void SetOffset(float offset);

  Ref<RectTransform> content;
  bool horizontal = false;

  bool isHeld = false;
  float draggedThisFrame = 0;
  float velocity = 0;  ///< Canvas units a second.

  FIELDS(ScrollView, (Mask), (content), (horizontal));
};

}  // namespace Corvane
