#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class ACraftable;
class ACraftWindow;
class Base;
class CraftsService;
class ExpeditionWindow;
class IWindow;
class MainPanelButton;
class ReinforcementButton;
class ResourcesPanel;
class SpeedUpButton;
class TutorialPointer;
class TutorialPopup;

/// The main screen: the bottom panel, its four windows, of which at most one is open, and the way to the
/// other fixed parts of the interface.
class GameUI : public Component {
 public:
  void Init(CraftsService& crafts, Base& playerBase);

  ResourcesPanel& ResourcePanel() const { return *resourcePanel; }
  ExpeditionWindow& GetExpeditionWindow() const { return *expeditionWindow; }
  SpeedUpButton& GetSpeedUpButton() const { return *speedUpButton; }
  ReinforcementButton& GetReinforcementButton() const { return *reinforcementButton; }
  TutorialPointer& GetTutorialPointer() const { return *tutorialPointer; }
  TutorialPopup& GetTutorialPopup() const { return *tutorialPopup; }

  /// Null while none is open.
  IWindow* CurrentOpenWindow() const { return currentOpenWindow.Get(); }

  // Each picks the dinosaurs' window for a dinosaur, and the common one for anything else or for null.
  MainPanelButton& GetMainPanelCraftButton(const ACraftable* craftable) const;
  ACraftWindow& GetCraftWindow(const ACraftable* craftable) const;
  /// Does nothing while a craft runs.
  void OpenCraftWindowWithFocus(const ACraftable* craftable);

 private:
  void OnEnable() override;
  void Connect(IWindow& window, MainPanelButton& button);
  /// Makes way for a window that is about to open. False for a craft window while a craft runs.
  bool Select(IWindow& window, MainPanelButton& button);
  void OnGymCrafted();
  void OnDinoStallCrafted();
  void OnCraftStarted();
  void OnCraftCompleted();

  Ref<ExpeditionWindow> expeditionWindow;
  Ref<ResourcesPanel> resourcePanel;
  Ref<IWindow> shopWindow;
  Ref<ACraftWindow> craftWindow;
  Ref<IWindow> statsWindow;
  Ref<ACraftWindow> dinoCraftWindow;
  Ref<MainPanelButton> openShopButton;
  Ref<MainPanelButton> openCraftButton;
  Ref<MainPanelButton> openStatsButton;
  Ref<MainPanelButton> openDinoCraftButton;
  Ref<SpeedUpButton> speedUpButton;
  Ref<ReinforcementButton> reinforcementButton;
  Ref<TutorialPointer> tutorialPointer;
  Ref<TutorialPopup> tutorialPopup;

  CraftsService* craftsService = nullptr;
  Base* base = nullptr;
  Ref<IWindow> currentOpenWindow;

  FIELDS(GameUI, (Component),
         (expeditionWindow, resourcePanel, shopWindow, craftWindow, statsWindow, dinoCraftWindow,
          openShopButton, openCraftButton, openStatsButton, openDinoCraftButton, speedUpButton,
          reinforcementButton, tutorialPointer, tutorialPopup),
         ());
};

}  // namespace Corvane::Tarnwick
