/*
 * Turns touches into the events of named actions. A touch is first matched to the primary or
 * secondary finger, which selects a set of controls; the actions bound to one of these take its
 * position and then raise their events. Touches are heard only between `Enable` and `Disable`.
 */
#include "framework/core/input/input_actions.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace Corvane {
namespace {

using enum InputControl;

constexpr std::string_view kAssetPath = "Settings/Input/InputActions";

// One touch drives a whole set at once. An action bound to several controls of the set still
// reacts once, since it is the actions that are gone through and not the controls.
constexpr InputControl kPrimaryControls[] = {PointerPosition, PointerPress, TouchscreenPress, Touch0Position};
constexpr InputControl kSecondaryControls[] = {Touch1Position, Touch1Press};
constexpr InputControl kMouseControls[] = {PointerPosition, PointerPress,  TouchscreenPress,
                                           Touch0Position,  MousePosition, MouseLeftButton};

}  // namespace

InputAction::InputAction(const InputActionAsset::Map& map, std::string_view name)
    : authored(map.FindAction(name)) {
  for (const InputActionAsset::Binding& binding : map.bindings) {
    // Groups are not looked at, so the bindings of different schemes work side by side.
    if (binding.action == name) controls.push_back(binding.Control().value());
  }
}

void InputAction::Press() {
  // The flag is set before any event, so a second press of a held button does nothing. Actions of
  // type Value are never pressed.
  if (authored.type != InputActionType::Button || std::exchange(isPressed, true)) return;
  Started.Raise();
  // A handler of `Started` may have released the action, for instance through `Disable`;
  // `Performed` must not follow then.
  if (isPressed && authored.interaction == InputInteraction::Press) Performed.Raise();
}

void InputAction::Release(bool isBrokenOff) {
  if (!std::exchange(isPressed, false)) return;
  // A Tap is performed here. A Press was performed on the way down, so its ordinary end is
  // `Canceled` with false.
  if (authored.interaction == InputInteraction::Tap && !isBrokenOff) return Performed.Raise();
  Canceled.Raise(isBrokenOff);
}

InputActions::InputActions()
    : asset(Resources::Current().Load<InputActionAsset>(kAssetPath)), gameplay(asset.FindMap("Gameplay")) {}

const InputActionAsset::ControlScheme& InputActions::TouchscreenScheme() const {
  return asset.FindControlScheme("Touchscreen");
}

const InputActionAsset::ControlScheme& InputActions::KeyboardMouseScheme() const {
  return asset.FindControlScheme("Keyboard&mouse");
}

void InputActions::Enable() {
  if (!IsEnabled()) touches = Input::Current().WorldTouchEvent.Subscribe(this, &InputActions::OnTouch);
}

void InputActions::Disable() {
  touches.Disconnect();
  // Fingers are forgotten before the buttons are released, so the handlers of `Canceled` already
  // find the input off.
  primaryFinger = secondaryFinger = std::nullopt;
  for (InputAction* action : actions) action->Release(/*isBrokenOff=*/true);
}

void InputActions::OnTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Down) {
    // With finger 5 primary and 7 secondary, finger 9 finds no vacancy and is ignored below. If 5
    // lifts, 7 stays secondary and the next finger down becomes primary.
    std::optional<int64_t>& vacant = primaryFinger ? secondaryFinger : primaryFinger;
    if (!vacant) vacant = touch.finger;
  }
  const bool isPrimary = primaryFinger == touch.finger;
  if (!isPrimary && secondaryFinger != touch.finger) return;
  // The slot is freed before the events are raised; `isPrimary` still remembers which controls
  // this last touch drives.
  if (touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancel) {
    (isPrimary ? primaryFinger : secondaryFinger).reset();
  }

  if (!isPrimary) return Drive(kSecondaryControls, touch);
  // Beside a finger the mouse is only a finger, or it would be both ends of the pinch.
  if (touch.finger == Touch::kMouseFinger && !secondaryFinger) return Drive(kMouseControls, touch);
  Drive(kPrimaryControls, touch);
}

void InputActions::Drive(std::span<const InputControl> controls, const Touch& touch) {
  const auto isDriven = [controls](const InputAction* action) {
    return std::ranges::find_first_of(action->controls, controls) != action->controls.end();
  };
  // Every position is settled before any handler reads one.
  for (InputAction* action : actions) {
    if (isDriven(action)) action->position = touch.position;
  }
  for (InputAction* action : actions) {
    // Asked again for each action, because a handler may have called `Disable`, which releases the
    // held ones itself.
    if (!IsEnabled() || !isDriven(action)) continue;
    if (touch.phase == TouchPhase::Down) {
      action->Press();
    } else if (touch.phase != TouchPhase::Move) {
      action->Release(touch.phase == TouchPhase::Cancel);
    } else if (action->authored.type == InputActionType::Value) {
      action->Performed.Raise();
    }
  }
}

}  // namespace Corvane
