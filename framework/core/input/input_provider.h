#pragma once

#include "engine/core/event.h"
#include "framework/core/input/gestures.h"

namespace Corvane {

/// The player's gestures over the world. A touch that begins on the interface raises nothing here.
///
/// A move raises drag start or drag, then pinch, then pointer move. A release raises swipe, drag end, pointer
/// up and last tap. Whatever has started also ends, even when input is disabled in the middle of it.
class IInputProvider {
 public:
  virtual ~IInputProvider() = default;

  virtual Vec2 PointerPosition() const = 0;
  /// Fingers that are already down count only once they have been lifted.
  virtual void Enable() = 0;
  /// Ends the gestures under way, without a tap or a swipe, and raises nothing more until `Enable`.
  virtual void Disable() = 0;

  Event<Vec2> OnTap;
  Event<Vec2> OnPointerDown;
  Event<Vec2> OnPointerMove;
  Event<Vec2> OnPointerUp;
  /// Raised at the press position, so the first `OnDrag` carries the whole way from there.
  Event<const Drag&> OnDragStart;
  Event<const Drag&> OnDrag;
  Event<const Drag&> OnDragEnd;
  Event<const Swipe&> OnSwipe;
  Event<const Pinch&> OnPinchStart;
  Event<const Pinch&> OnPinch;
  Event<const Pinch&> OnPinchEnd;
};

}  // namespace Corvane
