/*
 * Two settings decide how the button looks. Availability picks the icon's sprite, and blocking,
 * which acts only while the button is available, tints that icon. Both go through SetUsable, which
 * ties the label's colour to whether the button can be pressed, while SwitchState recolours the
 * background for the selection.
 */
#include "game/ui/hud/main_panel_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/hud/counter_controllers.h"

namespace Corvane::Tarnwick {

void MainPanelButton::SetAvailable() {
  isAvailable = true;
  buttonIcon->SetSprite(availableIcon);
  SetUsable(true);
  if (counter) counter->Show();
}

void MainPanelButton::SetUnavailable() {
  isAvailable = false;
  buttonIcon->SetSprite(unavailableIcon);
  SetUsable(false);
  if (counter) counter->HideInstantly();
}

void MainPanelButton::SetBlockedButton() {
  if (!isAvailable) return;
  buttonIcon->SetColor(blockedButton);
  SetUsable(false);
  if (counter) counter->Hide();
}

void MainPanelButton::SetUnblockedButton() {
  if (!isAvailable) return;
  buttonIcon->SetColor(unblockedButton);
  SetUsable(true);
  if (counter) counter->Show();
}

void MainPanelButton::SwitchState(ButtonState state) {
  if (!isAvailable) return;
  const bool isSelected = state == ButtonState::Selected;
  // The background follows the selection even on a blocked button. The label does so only if the
  // button is interactable, so a blocked one keeps unavailableText.
  buttonBG->SetColor(isSelected ? selectedBG : unselectedBG);
  // Starting a craft blocks the button first and closes its window after.
  if (button->IsInteractable()) buttonName->SetColor(isSelected ? selectedText : unselectedText);
}

void MainPanelButton::SetUsable(bool usable) {
  button->SetInteractable(usable);
  buttonName->SetColor(usable ? unselectedText : unavailableText);
}

}  // namespace Corvane::Tarnwick
