/*
 * Keeps the panel buttons and their windows in step, with at most one window current. A click or a
 * focused request goes through Select, which closes the old window and marks the new button, and
 * the caller then opens the window. Crafting and building events decide which buttons are
 * available or blocked. Init must come before OnEnable, which subscribes to both services.
 */
#include "game/ui/game_ui.h"

#include "engine/ui/button.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/parts/gym.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/ui/hud/main_panel_button.h"
#include "game/ui/windows/craft_window.h"

namespace Corvane::Tarnwick {
namespace {

// A cast of null yields null, so null counts as not a dinosaur and falls to the common window.
bool IsDino(const ACraftable* craftable) { return dynamic_cast<const ACraftableDino*>(craftable); }

}  // namespace

void GameUI::Init(CraftsService& crafts, Base& playerBase) {
  craftsService = &crafts;
  base = &playerBase;
}

// The saved crafts are restored after this, through the same events as new ones.
void GameUI::OnEnable() {
  Connect(*shopWindow, *openShopButton);
  Connect(*craftWindow, *openCraftButton);
  Connect(*statsWindow, *openStatsButton);
  Connect(*dinoCraftWindow, *openDinoCraftButton);

  openShopButton->SetAvailable();
  openCraftButton->SetAvailable();
  openStatsButton->SetUnavailable();
  openDinoCraftButton->SetUnavailable();

  whileEnabled += base->GetGym().LevelCraftedEvent.Subscribe(this, &GameUI::OnGymCrafted);
  whileEnabled += base->GetDinoStall().LevelCraftedEvent.Subscribe(this, &GameUI::OnDinoStallCrafted);
  whileEnabled += craftsService->CreateProcessEvent.Subscribe(this, &GameUI::OnCraftStarted);
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &GameUI::OnCraftCompleted);
}

void GameUI::Connect(IWindow& window, MainPanelButton& button) {
  // The reference captures refer to the window and button objects themselves, not to the
  // parameters, so they remain valid after Connect returns for as long as those objects live.
  whileEnabled += button.GetButton().ClickEvent.Subscribe([this, &window, &button] {
    if (Select(window, button)) window.Open();
  });
  whileEnabled += window.CloseEvent.Subscribe([this, &button] {
    currentOpenWindow = nullptr;
    button.SwitchState(MainPanelButton::ButtonState::Unselected);
  });
}

bool GameUI::Select(IWindow& window, MainPanelButton& button) {
  const bool isCraftWindow = &window == craftWindow.Get() || &window == dinoCraftWindow.Get();
  // Refusing before anything is touched leaves the window that is open now, and its button, as
  // they were.
  if (isCraftWindow && craftsService->HasCraftProcess()) return false;

  // The old window closes before the new one is recorded, because the CloseEvent handler from
  // Connect clears currentOpenWindow. Asking for the window that is already open closes it and
  // opens it again.
  if (currentOpenWindow) currentOpenWindow->Close();
  currentOpenWindow = window;
  button.SwitchState(MainPanelButton::ButtonState::Selected);
  return true;
}

MainPanelButton& GameUI::GetMainPanelCraftButton(const ACraftable* craftable) const {
  return IsDino(craftable) ? *openDinoCraftButton : *openCraftButton;
}

ACraftWindow& GameUI::GetCraftWindow(const ACraftable* craftable) const {
  return IsDino(craftable) ? *dinoCraftWindow : *craftWindow;
}

void GameUI::OpenCraftWindowWithFocus(const ACraftable* craftable) {
  ACraftWindow& window = GetCraftWindow(craftable);
  if (Select(window, GetMainPanelCraftButton(craftable))) window.OpenWithFocus(craftable);
}

void GameUI::OnGymCrafted() {
  if (!openStatsButton->IsAvailable()) openStatsButton->SetAvailable();
}

void GameUI::OnDinoStallCrafted() {
  // Later levels stop here, so they do not disturb a button that a running craft has blocked.
  if (openDinoCraftButton->IsAvailable()) return;
  openDinoCraftButton->SetAvailable();
  // A saved craft may have resumed already.
  const auto& craft = craftsService->GetCraftProcess();
  // Blocking comes after SetAvailable, so that the button ends up blocked if a craft is under way.
  if (craft && craft->State() != CraftState::Completed) openDinoCraftButton->SetBlockedButton();
}

void GameUI::OnCraftStarted() {
  // A craft of either kind blocks both buttons, in line with Select, which then refuses both craft
  // windows.
  openCraftButton->SetBlockedButton();
  openDinoCraftButton->SetBlockedButton();
}

void GameUI::OnCraftCompleted() {
  openCraftButton->SetUnblockedButton();
  openDinoCraftButton->SetUnblockedButton();
}

}  // namespace Corvane::Tarnwick
