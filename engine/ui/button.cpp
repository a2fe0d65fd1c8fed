/*
 * Runs a button's click callbacks and derives its drawn scale from the time of its last change, so
 * no update is needed each frame.
 */
#include "engine/ui/button.h"

#include "engine/scene/engine.h"

namespace Corvane {
namespace {

constexpr float kDipSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Click() {
  onClick.Invoke();
  ClickEvent.Raise();
}

void Button::SetPressed(bool value) {
  // Repeating the same value keeps the old time and does not restart the dip.
  if (std::exchange(isPressed, value) != value) changedAtSeconds = Time::RealNow();
}

float Button::DipScale() const {
  const auto elapsed = static_cast<float>(Time::RealNow() - changedAtSeconds);
  const float depth = isPressed ? Clamp01(elapsed / kDipSeconds) : 1 - Clamp01(elapsed / kRiseSeconds);
  return Lerp(1.0f, pressedScale, depth);
}

}  // namespace Corvane
