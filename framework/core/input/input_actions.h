#pragma once

#include <array>
#include <span>

#include "engine/input/input.h"
#include "framework/core/input/input_action_asset.h"

namespace Corvane {

/// One action of a map. A value is performed whenever a held control moves. A button is started, performed
/// and canceled once for each press, however many of its controls take part; a tap ends in one of the last
/// two.
class InputAction {
 public:
  InputAction(const InputActionAsset::Map& map, std::string_view name);

  /// Where its controls last were.
  Vec2 ReadValue() const { return position; }
  bool IsPressed() const { return isPressed; }

  Event<> Started;
  Event<> Performed;
  /// True when the press was broken off rather than lifted.
  Event<bool> Canceled;

 private:
  friend class InputActions;

  void Press();
  void Release(bool isBrokenOff);

  const InputActionAsset::Action& authored;
  std::vector<InputControl> controls;
  Vec2 position{0};
  bool isPressed = false;
};

/// The "Gameplay" map of the asset "Settings/Input/InputActions", driven by the touches over the world. Only
/// two fingers count, and each keeps its place until it lifts. A handler may disable it.
class InputActions {
  const InputActionAsset& asset;
  const InputActionAsset::Map& gameplay;

 public:
  /// Disabled at first. Throws when the asset lacks the map or one of its actions.
  InputActions();

  const InputActionAsset::ControlScheme& TouchscreenScheme() const;
  const InputActionAsset::ControlScheme& KeyboardMouseScheme() const;

  bool IsEnabled() const { return touches.IsConnected(); }
  void Enable();
  /// Breaks off every press.
  void Disable();

  InputAction pointerMove{gameplay, "PointerMove"};
  InputAction tap{gameplay, "Tap"};
  InputAction hold{gameplay, "Hold"};
  InputAction secondaryTouchContact{gameplay, "SecondaryTouchContact"};
  InputAction secondaryFingerPosition{gameplay, "SecondaryFingerPosition"};
  InputAction primaryFingerPosition{gameplay, "PrimaryFingerPosition"};

 private:
  void OnTouch(const Touch& touch);
  void Drive(std::span<const InputControl> controls, const Touch& touch);

  /// In the order in which they hear of a touch: a hold has ended before its tap is told.
  const std::array<InputAction*, 6> actions{
      &secondaryTouchContact, &secondaryFingerPosition, &primaryFingerPosition, &pointerMove, &hold, &tap};
  std::optional<int64_t> primaryFinger;
  std::optional<int64_t> secondaryFinger;
  Connection touches;
};

}  // namespace Corvane
