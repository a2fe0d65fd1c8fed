/*
 * Turns positions, finger distances and clock readings into drag, swipe and pinch records. Drags
 * and pinches keep their record between calls and hand out copies, while a swipe is judged once,
 * from a finished drag and the time since it began.
 */
#include "framework/core/input/gesture_processors.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "framework/core/input/custom_input_settings.h"

namespace Corvane {

std::optional<Drag> DragProcessor::Move(Vec2 position) {
  if (drag) {
    // The old current position becomes the previous one, so `Delta` covers just this move.
    drag->previousPosition = std::exchange(drag->currentPosition, position);
  } else if (glm::distance(position, pressPosition) >= settings.dragThreshold) {
    drag = {.startPosition = position, .previousPosition = pressPosition, .currentPosition = pressPosition};
  }
  return drag;
}

std::optional<Drag> DragProcessor::Release(Vec2 position) {
  // Takes in the last position first, so that the record ends where the pointer was released.
  if (drag) Move(position);
  return std::exchange(drag, std::nullopt);
}

void SwipeProcessor::StartDrag() { startSeconds = Time::Now(); }

std::optional<Swipe> SwipeProcessor::EndDrag(const Drag& drag) const {
  if (Time::Now() - startSeconds > settings.maxSwipeTime) return {};
  if (glm::length(drag.OverallDelta()) < settings.swipeThreshold) return {};

  // A unit vector lies within `swipeAngle` of an axis when its part along that axis reaches the
  // cosine. At 30 degrees that is 0.87, so (0.98, 0.2) gives Right and (0.71, 0.71) nothing; at 50
  // it is 0.64, and the latter gives Right | Up, which is 18.
  const float least = std::cos(glm::radians(settings.swipeAngle));
  const auto flagOf = [least](float part, SwipeDirection positive, SwipeDirection negative) {
    return part >= least ? static_cast<int>(positive) : part <= -least ? static_cast<int>(negative) : 0;
  };
  using enum SwipeDirection;
  const Vec2 way = Normalized(drag.OverallDelta());
  const int flags = flagOf(way.x, Right, Left) | flagOf(way.y, Up, Down);
  if (flags == 0) return {};
  return Swipe{static_cast<SwipeDirection>(flags)};
}

Pinch PinchProcessor::Start(float distance) { return pinch.emplace(Pinch{distance, distance}); }

std::optional<Pinch> PinchProcessor::Move(float distance) {
  if (pinch) pinch->currentDistance = distance;
  return pinch;
}

std::optional<Pinch> PinchProcessor::End(float distance) {
  Move(distance);
  return std::exchange(pinch, std::nullopt);
}

}  // namespace Corvane
