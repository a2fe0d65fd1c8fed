#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace Corvane {
class Button;
class Image;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ACounterController;

/// A button of the bottom panel. While it is unavailable, blocking and selecting leave it as it is.
class MainPanelButton : public Component {
 public:
  enum class ButtonState { Selected, Unselected };

  Button& GetButton() const { return *button; }
  bool IsAvailable() const { return isAvailable; }

  void SetAvailable();
  void SetUnavailable();
  void SetBlockedButton();
  void SetUnblockedButton();
  void SwitchState(ButtonState state);

 private:
  void SetUsable(bool usable);

  Ref<Button> button;
  Ref<Image> buttonBG;
  Ref<Image> buttonIcon;
  Ref<Text> buttonName;
  Ref<ACounterController> counter;
  Sprite availableIcon;
  Sprite unavailableIcon;
  Color blockedButton;  ///< This and the next tint the icon.
  Color unblockedButton;
  Color selectedBG;
  Color unselectedBG;
  Color selectedText;
  Color unselectedText;
  Color unavailableText;

  bool isAvailable = true;

  FIELDS(MainPanelButton, (Component),
         (button, buttonBG, buttonIcon, buttonName, availableIcon, unavailableIcon, blockedButton,
          unblockedButton, selectedBG, unselectedBG, selectedText, unselectedText, unavailableText),
         (counter));
};

}  // namespace Corvane::Tarnwick
