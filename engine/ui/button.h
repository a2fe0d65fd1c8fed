#pragma once

#include "engine/assets/callback_list.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Clicks when a finger goes down and comes up on its rectangle, or on an image under it. The dip and the
/// disabled look are only drawn: they leave the object's transform and colours to others.
class Button : public Component {
 public:
  /// Its own switch. A `CanvasGroup` above it can disable it too.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// Does what a tap does, whether or not one could reach it.
  void Click();

  void SetPressed(bool value);
  /// The scale at which it is drawn now, on the real clock.
  float DipScale() const;
  bool LooksDisabled() const { return !interactable && dimWhenDisabled; }

  Event<> ClickEvent;

 protected:
  void OnDisable() override { SetPressed(false); }

 private:
  CallbackList onClick;
  bool interactable = true;
  bool dimWhenDisabled = true;
  float pressedScale = 0.94f;

  bool isPressed = false;
  double changedAtSeconds = -1;

  FIELDS(Button, (Component), (), (onClick, interactable, dimWhenDisabled, pressedScale));
};

}  // namespace Corvane
