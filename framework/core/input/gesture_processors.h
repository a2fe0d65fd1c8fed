/*
 * Keeps what a drag, swipe or pinch must remember between input events. `Press` sets the point
 * from which the drag threshold is measured, and `StartDrag` the time from which `EndDrag` counts.
 * Settings are held by reference, so they must outlive the processors.
 */
#pragma once

#include <optional>

#include "framework/core/input/gestures.h"

/// Each recognises one gesture from positions, and returns its record when there is one to report.
namespace Corvane {

class CustomInputSettings;

class DragProcessor {
 public:
  explicit DragProcessor(const CustomInputSettings& settings) : settings(settings) {}

  bool IsDragStarted() const { return drag.has_value(); }
  void Press(Vec2 position) { pressPosition = position; }
  std::optional<Drag> Move(Vec2 position);
  std::optional<Drag> Release(Vec2 position);

 private:
  const CustomInputSettings& settings;
  Vec2 pressPosition{0};
  // Empty until a move reaches the threshold, and again after `Release`.
  std::optional<Drag> drag;
};

class SwipeProcessor {
 public:
  explicit SwipeProcessor(const CustomInputSettings& settings) : settings(settings) {}

  void StartDrag();
  std::optional<Swipe> EndDrag(const Drag& drag) const;

 private:
  const CustomInputSettings& settings;
  double startSeconds = 0;
};

class PinchProcessor {
 public:
  Pinch Start(float distance);
  std::optional<Pinch> Move(float distance);
  std::optional<Pinch> End(float distance);

 private:
  // Set by `Start` and emptied by `End`; outside the two, `Move` reports nothing.
  std::optional<Pinch> pinch;
};

}  // namespace Corvane
