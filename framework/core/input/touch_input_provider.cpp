#include "framework/core/input/touch_input_provider.h"

namespace Corvane {

void InputProvider::Init(const CustomInputSettings& settings) {
  dragProcessor.emplace(settings);
  swipeProcessor.emplace(settings);
}

void InputProvider::Enable() {
  if (!touches.IsConnected())
    touches = Input::Current().WorldTouchEvent.Subscribe(this, &InputProvider::OnTouch);
}

void InputProvider::Disable() {
  touches.Disconnect();
  ReleaseSecondary();
  ReleasePrimary(/*isCanceled=*/true);
}

void InputProvider::OnTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Down) return Press(touch);

  const bool isMove = touch.phase == TouchPhase::Move;
  if (primary && primary->finger == touch.finger) {
    primary = touch;
    isMove ? MovePrimary(touch.position) : ReleasePrimary(touch.phase == TouchPhase::Cancel);
  } else if (secondary && secondary->finger == touch.finger) {
    secondary = touch;
    isMove ? UpdatePinch() : ReleaseSecondary();
  }
}

void InputProvider::Press(const Touch& touch) {
  if (primary && secondary) return;
  if (primary) {
    secondary = touch;
  } else {
    primary = touch;
    mayBeTap = true;
    dragProcessor->Press(touch.position);
    OnPointerDown.Raise(touch.position);
  }

  if (primary && secondary) {
    mayBeTap = false;
    OnPinchStart.Raise(pinchProcessor.Start(glm::distance(primary->position, secondary->position)));
  }
}

void InputProvider::MovePrimary(Vec2 position) {
  const bool wasDragging = dragProcessor->IsDragStarted();
  if (const std::optional<Drag> drag = dragProcessor->Move(position)) {
    mayBeTap = false;
    if (!wasDragging) swipeProcessor->StartDrag();
    (wasDragging ? OnDrag : OnDragStart).Raise(*drag);
  }
  UpdatePinch();
  if (primary) OnPointerMove.Raise(position);
}

void InputProvider::ReleasePrimary(bool isCanceled) {
  if (!primary) return;
  const Vec2 position = std::exchange(primary, std::nullopt)->position;
  const std::optional<Drag> drag = dragProcessor->Release(position);

  EndPinch();
  if (drag) {
    const std::optional<Swipe> swipe = swipeProcessor->EndDrag(*drag);
    if (swipe && !isCanceled) OnSwipe.Raise(*swipe);
    OnDragEnd.Raise(*drag);
  }
  OnPointerUp.Raise(position);
  if (mayBeTap && !isCanceled && touches.IsConnected()) OnTap.Raise(position);
}

void InputProvider::ReleaseSecondary() {
  if (primary && secondary) pinchProcessor.Move(glm::distance(primary->position, secondary->position));
  secondary.reset();
  EndPinch();
}

void InputProvider::UpdatePinch() {
  if (!primary || !secondary) return;
  const std::optional<Pinch> pinch =
      pinchProcessor.Move(glm::distance(primary->position, secondary->position));
  if (pinch) OnPinch.Raise(*pinch);
}

void InputProvider::EndPinch() {
  if (const std::optional<Pinch> pinch = pinchProcessor.End()) OnPinchEnd.Raise(*pinch);
}

}  // namespace Corvane
