/*
 * Connects the buttons of two billboards: one closes itself and runs a stored action, the other
 * opens the craft window at its craftable and stays open.
 */
#include "game/ui/billboards/button_billboards.h"

#include "engine/ui/button.h"
#include "game/ui/game_ui.h"
#include "game/ui/widgets/slider.h"

namespace Corvane::Tarnwick {

void ExpeditionReadyBillboard::OnEnable() {
  whileEnabled += button->ClickEvent.Subscribe(this, &ExpeditionReadyBillboard::OnClick);
}

void ExpeditionReadyBillboard::OnClick() {
  Close();
  // Emptied before it runs, so a further click finds no action to repeat.
  if (actionCallback) std::exchange(actionCallback, nullptr)();
}

void RadioStationBillboard::Initialize(GameUI& gameUI, const ACraftable* craftable) {
  whileAlive +=
      button->ClickEvent.Subscribe([&gameUI, craftable] { gameUI.OpenCraftWindowWithFocus(craftable); });
}

void RadioStationBillboard::UpdateProgress(int max, int current) { slider->SetValueWithText(max, current); }

}  // namespace Corvane::Tarnwick
