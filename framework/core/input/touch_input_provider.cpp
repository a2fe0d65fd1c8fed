/*
 * Turns the events of the input actions into gestures. `Init` has to run before `Initialize`,
 * which subscribes the handlers and enables input, because the drag and swipe processors are empty
 * until then. A press opens a gesture, moves feed its drag and pinch, and the release closes both.
 * `mayBeTap` outlives the release, since the tap is told after the hold has ended.
 */
#include "framework/core/input/touch_input_provider.h"

namespace Corvane {

void InputProvider::Init(const CustomInputSettings& settings) {
  dragProcessor.emplace(settings);
  swipeProcessor.emplace(settings);
}

void InputProvider::Initialize() {
  handlers += actions.hold.Performed.Subscribe(this, &InputProvider::Press);
  handlers += actions.hold.Canceled.Subscribe(this, &InputProvider::Release);
  handlers += actions.pointerMove.Performed.Subscribe(this, &InputProvider::Move);
  handlers += actions.tap.Performed.Subscribe(this, &InputProvider::Tap);
  handlers += actions.secondaryTouchContact.Started.Subscribe(this, &InputProvider::StartPinch);
  handlers += actions.secondaryTouchContact.Canceled.Subscribe(this, &InputProvider::EndPinch);
  handlers += actions.secondaryFingerPosition.Performed.Subscribe(this, &InputProvider::UpdatePinch);
  Enable();
}

void InputProvider::Press() {
  mayBeTap = true;
  dragProcessor->Press(actions.hold.ReadValue());
  OnPointerDown.Raise(actions.hold.ReadValue());
  // The secondary finger may have stayed down since an earlier pinch.
  StartPinch();
}

void InputProvider::Move() {
  const Vec2 position = actions.pointerMove.ReadValue();
  // Asked before `Move`, which may itself start the drag.
  const bool wasDragging = dragProcessor->IsDragStarted();
  if (const std::optional<Drag> drag = dragProcessor->Move(position)) {
    mayBeTap = false;
    // Comes before the event: a handler that disables input runs `Release` at once, and that ends
    // the swipe.
    if (!wasDragging) swipeProcessor->StartDrag();
    (wasDragging ? OnDrag : OnDragStart).Raise(*drag);
  }
  UpdatePinch();
  // A handler above may have disabled input, and then the pointer up has been raised already.
  if (actions.IsEnabled()) OnPointerMove.Raise(position);
}

void InputProvider::Release(bool isBrokenOff) {
  const Vec2 position = actions.hold.ReadValue();
  const std::optional<Drag> drag = dragProcessor->Release(position);

  EndPinch();
  if (drag) {
    const std::optional<Swipe> swipe = swipeProcessor->EndDrag(*drag);
    // A broken-off press still ends the swipe processor's drag and only keeps the event back.
    if (swipe && !isBrokenOff) OnSwipe.Raise(*swipe);
    OnDragEnd.Raise(*drag);
  }
  OnPointerUp.Raise(position);
}

void InputProvider::Tap() {
  if (mayBeTap) OnTap.Raise(actions.tap.ReadValue());
}

void InputProvider::StartPinch() {
  // Either finger may be the later one, so both presses lead here and the second starts the pinch.
  if (!actions.hold.IsPressed() || !actions.secondaryTouchContact.IsPressed()) return;
  mayBeTap = false;
  OnPinchStart.Raise(pinchProcessor.Start(FingerDistance()));
}

void InputProvider::UpdatePinch() {
  if (const std::optional<Pinch> pinch = pinchProcessor.Move(FingerDistance())) OnPinch.Raise(*pinch);
}

void InputProvider::EndPinch() {
  if (const std::optional<Pinch> pinch = pinchProcessor.End(FingerDistance())) OnPinchEnd.Raise(*pinch);
}

float InputProvider::FingerDistance() const {
  return glm::distance(actions.primaryFingerPosition.ReadValue(),
                       actions.secondaryFingerPosition.ReadValue());
}

}  // namespace Corvane
