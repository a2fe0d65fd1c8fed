#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"

/// Positions and distances are screen pixels, y up.
namespace Corvane {

struct Drag {
  Vec2 Delta() const { return currentPosition - previousPosition; }
  Vec2 OverallDelta() const { return currentPosition - startPosition; }
  /// Degrees turned about `point`, counterclockwise.
  float GetOverallRotation(Vec2 point) const;
  float GetDeltaRotation(Vec2 point) const;
  std::string ToString() const;

  /// Where the pointer crossed the drag threshold, not where it was pressed.
  Vec2 startPosition{0};
  Vec2 previousPosition{0};
  Vec2 currentPosition{0};
};

/// Flags.
enum class SwipeDirection {
  Up = 2,
  Down = 4,
  Left = 8,
  Right = 16,
  UpLeft = Up | Left,
  UpRight = Up | Right,
  DownLeft = Down | Left,
  DownRight = Down | Right,
};
ENUM_NAMES(SwipeDirection, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight);

struct Swipe {
  std::string ToString() const { return EnumName(direction); }

  SwipeDirection direction;
};

struct Pinch {
  enum class DirectionState { In, Out, None };

  /// The present distance over the first, or 0 when the fingers began at one point.
  float NormalizedDelta() const { return startingDistance == 0 ? 0 : currentDistance / startingDistance; }
  DirectionState Direction() const;

  float startingDistance = 0;
  float currentDistance = 0;
};

}  // namespace Corvane
