#pragma once

#include "engine/inject/hooks.h"
#include "framework/core/input/gesture_processors.h"
#include "framework/core/input/input_actions.h"
#include "framework/core/input/input_provider.h"

namespace Corvane {

/// Makes gestures of the input actions. The primary finger is the pointer, and the secondary one pinches with
/// it. A tap counts only with neither a drag nor a pinch between its press and its release.
///
/// A handler may disable input, so the state is settled before each event and looked at again after it.
class InputProvider : public IInputProvider, public IInitializable {
 public:
  void Init(const CustomInputSettings& settings);
  void Initialize() override;

  Vec2 PointerPosition() const override { return Input::Current().PointerPosition(); }
  void Enable() override { actions.Enable(); }
  void Disable() override { actions.Disable(); }

 private:
  void Press();
  void Move();
  void Release(bool isBrokenOff);
  void Tap();
  void StartPinch();
  void UpdatePinch();
  void EndPinch();
  float FingerDistance() const;

  InputActions actions;
  std::optional<DragProcessor> dragProcessor;
  std::optional<SwipeProcessor> swipeProcessor;
  PinchProcessor pinchProcessor;
  bool mayBeTap = false;
  Connections handlers;
};

}  // namespace Corvane
