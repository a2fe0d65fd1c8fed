#pragma once

#include "engine/inject/hooks.h"
#include "engine/input/input.h"
#include "framework/core/input/gesture_processors.h"
#include "framework/core/input/input_provider.h"

namespace Corvane {

/// Makes gestures of the engine's touches. The primary finger is the pointer, a secondary one pinches with
/// it, and further ones are ignored. A tap is a press and release with neither a drag nor a pinch between.
///
/// A handler may disable input, so the state is settled before each event and looked at again after it.
class InputProvider : public IInputProvider, public IInitializable {
 public:
  void Init(const CustomInputSettings& settings);
  void Initialize() override { Enable(); }

  Vec2 PointerPosition() const override { return Input::Current().PointerPosition(); }
  void Enable() override;
  void Disable() override;

 private:
  void OnTouch(const Touch& touch);
  void Press(const Touch& touch);
  void MovePrimary(Vec2 position);
  void ReleasePrimary(bool isCanceled);
  void ReleaseSecondary();
  void UpdatePinch();
  void EndPinch();

  std::optional<DragProcessor> dragProcessor;
  std::optional<SwipeProcessor> swipeProcessor;
  PinchProcessor pinchProcessor;
  std::optional<Touch> primary;
  std::optional<Touch> secondary;
  bool mayBeTap = false;
  Connection touches;
};

}  // namespace Corvane
