/*
 * Turns an outline state into its configured colour and computes the alpha of a blinking one.
 */
#include "game/world/outlines/outline_settings.h"

#include <cmath>

namespace Corvane::Tarnwick {

Color OutlineSettings::ToColor(OutlineColor outline) const {
  switch (outline) {
    case OutlineColor::None: return hidden;
    case OutlineColor::Red: return blocked;
    case OutlineColor::White: return available;
    case OutlineColor::YellowBlinking: return taskIssued;
    case OutlineColor::Yellow: return lootAvailable;
  }
  return undefinedColor;
}

float OutlineSettings::BlinkAlpha(double gameSeconds) const {
  // Folds time into a triangle wave two periods long. With a period of 1, 0.25 s gives 0.25, 1.25
  // s gives 0.75 and 2 s gives 0 again, before easing.
  const auto periods = static_cast<float>(std::fmod(gameSeconds / blinkPeriod, 2));
  return Eased(blinkEase, 1 - std::abs(periods - 1));
}

}  // namespace Corvane::Tarnwick
