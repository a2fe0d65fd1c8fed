#pragma once

#include "engine/scene/object.h"
#include "game/tutorials/widgets/tap_animation.h"

namespace Corvane {
class RectTransform;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class LevelCamera;

/// A hand that taps on one spot until it is hidden, or has tapped as often as it was asked to.
class APointerElement : public Component {
 public:
  bool IsCompleted() const { return !showSequence.IsActive(); }
  virtual void Hide();

 protected:
  /// `offset` is in canvas units. Fewer than one tap means without end.
  void ShowAnimation(Vec2 offset, int tapsQuantity);
  /// In screen pixels.
  virtual Vec2 Spot() const = 0;

 private:
  void Awake() override;
  void LateUpdate() override;
  void Place();

  Ref<Image> pointerImage;
  TapAnimation tap;
  Color pressColor;

  Color startColor;
  Vec2 spotOffset{0};
  Tween showSequence;

  FIELDS(APointerElement, (Component), (pointerImage, tap, pressColor), ());
};

/// Stays on its point of the world as the camera moves.
class PointerWorldElement : public APointerElement {
 public:
  void Init(LevelCamera& camera) { levelCamera = &camera; }
  void Show(Vec3 position, Vec2 offset, int tapsQuantity);

 private:
  Vec2 Spot() const override;

  LevelCamera* levelCamera = nullptr;
  Vec3 worldPosition{0};

  FIELDS(PointerWorldElement, (APointerElement), (), ());
};

/// A place on the interface: the middle of a rectangle, wherever the layout takes it, or a screen position.
class UISpot {
 public:
  UISpot(const RectTransform& target);
  UISpot(Vec2 position) : position(position) {}

  Vec2 Position() const;

 private:
  Ref<const RectTransform> target;
  Vec2 position;
};

class PointerUIElement : public APointerElement {
 public:
  /// Given a `root`, it hangs under that until it is hidden, and so fades and vanishes with it.
  void Show(UISpot target, Vec2 offset, int tapsQuantity, Object* root);
  void Hide() override;

 private:
  Vec2 Spot() const override { return spot.Position(); }

  Ref<Object> baseRoot;

  UISpot spot{Vec2(0)};

  FIELDS(PointerUIElement, (APointerElement), (baseRoot), ());
};

}  // namespace Corvane::Tarnwick
