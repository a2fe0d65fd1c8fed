/*
 * Builds tweens for interface parts by handing the general `Value` tween a getter and a setter of
 * the target.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Corvane::Tweens {
namespace {

// The getter and setter must agree on one value type, and both are bound to the target's address,
// so no copy of it is made.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
  return Value(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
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

Tween AnchoredMoveX(RectTransform& target, float to, float seconds) {
  // Reads y afresh at each step, so whatever else moves y meanwhile is not undone.
  const auto set = [&](float x) { target.SetAnchoredPosition({x, target.AnchoredPosition().y}); };
  return Value(target, [&] { return target.AnchoredPosition().x; }, set, to, seconds);
}

}  // namespace Corvane::Tweens
