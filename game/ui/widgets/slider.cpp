/*
 * Moves the fill's right anchor towards a target value over several frames. The setters only
 * record where a glide starts and ends; `LateUpdate` advances it, and `Draw` moves the anchor and
 * keeps `shown` equal to what is on screen.
 */
#include "game/ui/widgets/slider.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Corvane::Tarnwick {
namespace {

float Fraction(int max, int current) { return max > 0 ? static_cast<float>(current) / max : 0; }

}  // namespace

void Slider::SetValue(float value) {
  // Feeding the same value again must not restart the glide.
  if (Clamp01(value) == target) return;
  // Starts from what is on screen, so a change in mid-glide does not jump.
  from = shown;
  target = Clamp01(value);
  elapsedSeconds = 0;
}

void Slider::SetValueWithText(int max, int current) {
  maxValue = max;
  SetValue(Fraction(max, current));
  if (text) text->SetText(fmt::format("{}/{}", current, max));
}

void Slider::SetInfo(int max, int current) {
  SetValueWithText(max, current);
  // Makes `shown` equal to `target`, which leaves `LateUpdate` nothing to do.
  Draw(target);
}

void Slider::SetValueWithShake(int current) {
  if (!text) return;
  SetValueWithText(maxValue, current);
  shake.Complete();
  shake = Tweens::PunchScale(Owner(), Vec3(shakeForce), shakeDuration, /*vibrato=*/1, /*elasticity=*/0);
}

void Slider::OnDisable() {
  shake.Complete();
  Draw(target);
}

void Slider::LateUpdate() {
  if (shown == target) return;
  elapsedSeconds += Time::Delta();
  Draw(elapsedSeconds < duration ? Lerp(from, target, Eased(kDefaultEase, elapsedSeconds / duration))
                                 : target);
}

void Slider::Draw(float value) {
  shown = value;
  // With a `startPos` of 0.1, a value of 0.5 puts the anchor at 0.55.
  slider->SetAnchorMax({Lerp(startPos, 1.0f, value), slider->AnchorMax().y});
}

}  // namespace Corvane::Tarnwick
