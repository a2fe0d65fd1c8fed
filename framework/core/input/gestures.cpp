/*
 * Works out the angles, text and direction that the gesture records report.
 */
#include "framework/core/input/gestures.h"

#include <cmath>

#include <fmt/format.h>

namespace Corvane {
namespace {

float SignedAngle(Vec2 from, Vec2 to) {
  // A position on the point itself has no direction, so it counts as no turn.
  if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
  const float cross = from.x * to.y - from.y * to.x;
  // Gives 0 to 180, and the sign of the cross product then tells the side: from (1, 0) to (0, -1)
  // cross is -1 and dot 0, so the result is -90.
  const float degrees = glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
  return cross >= 0 ? degrees : -degrees;
}

std::string Text(Vec2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); }

}  // namespace

float Drag::GetOverallRotation(Vec2 point) const {
  return SignedAngle(startPosition - point, currentPosition - point);
}

float Drag::GetDeltaRotation(Vec2 point) const {
  return SignedAngle(previousPosition - point, currentPosition - point);
}

std::string Drag::ToString() const {
  return fmt::format(
      "(DragInfo) start position: {}, previous position: {}, current position: {}, delta: {}, "
      "overall delta: {}",
      Text(startPosition), Text(previousPosition), Text(currentPosition), Text(Delta()),
      Text(OverallDelta()));
}

// From 200 pixels to 150 the ratio is 0.75, so In; to 300 it is 1.5, so Out.
Pinch::DirectionState Pinch::Direction() const {
  const float ratio = NormalizedDelta();
  return ratio < 1 ? DirectionState::In : ratio > 1 ? DirectionState::Out : DirectionState::None;
}

}  // namespace Corvane
