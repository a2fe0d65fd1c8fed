#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Corvane {
class Image;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// How a hand taps: it fades in, presses, lifts and fades out. Seconds, and degrees in the screen's plane.
struct TapAnimation {
  /// Shows the hand and plays one tap, which the caller may loop. With `pressColor` the hand flashes.
  Sequence Play(Image& hand, Color startColor, std::optional<Color> pressColor) const;

  float showDuration = 0;
  float hideDuration = 0;
  float pressDuration = 0;
  float upDuration = 0;
  float upRotationAngle = 0;
  float pressRotationAngle = 0;

  FIELDS(TapAnimation, (),
         (showDuration, hideDuration, pressDuration, upDuration, upRotationAngle, pressRotationAngle), ());
};

}  // namespace Corvane::Tarnwick
