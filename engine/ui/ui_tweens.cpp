#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Corvane::Tweens {
namespace {

template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
  return Value(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween AnchoredMoveAlong(int axis, RectTransform& target, float to, float seconds) {
  const auto set = [&target, axis](float value) {
    Vec2 position = target.AnchoredPosition();
    position[axis] = value;
    target.SetAnchoredPosition(position);
  };
  return Value(target, [&target, axis] { return target.AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
  return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
  return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& target, Color to, float seconds) {
  return Property(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween AnchorMax(RectTransform& target, Vec2 to, float seconds) {
  return Property(target, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, to, seconds);
}

Tween AnchoredMove(RectTransform& target, Vec2 to, float seconds) {
  return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(RectTransform& target, float to, float seconds) {
  return AnchoredMoveAlong(0, target, to, seconds);
}

Tween AnchoredMoveY(RectTransform& target, float to, float seconds) {
  return AnchoredMoveAlong(1, target, to, seconds);
}

}  // namespace Corvane::Tweens
