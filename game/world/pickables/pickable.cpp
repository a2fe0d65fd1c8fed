/*
 * Shows a put-back item again, and animates a new item's model towards its resting place.
 */
#include "game/world/pickables/pickable.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

namespace {

constexpr float kHopSeconds = 0.45f;
constexpr float kHopHeight = 1.2f;

}  // namespace

void Pickable::Release() {
  isFree = true;
  Owner().SetActive(true);
}

void Pickable::HopFrom(Vec3 origin) {
  Object& model = Owner();
  // Read before the scale is zeroed, as the growth below needs it for its end value.
  const Vec3 size = model.LocalScale();
  model.SetPosition(origin);
  model.SetLocalScale(Vec3(0));
  Tweens::Jump(model, position, kHopHeight, kHopSeconds).SetEase(Ease::Linear);
  Tweens::Scale(model, size, kHopSeconds).SetEase(Ease::OutBack);
}

}  // namespace Corvane::Tarnwick
