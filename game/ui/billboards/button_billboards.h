#pragma once

#include "game/ui/billboards/billboard.h"

namespace Corvane {
class Button;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ACraftable;
class GameUI;
class Slider;

/// The button over an expedition that is back. It works once.
class ExpeditionReadyBillboard : public ABillboard {
 public:
  void Initialize(std::function<void()> action) { actionCallback = std::move(action); }

 private:
  void OnEnable() override;
  void OnClick();

  Ref<Button> button;

  std::function<void()> actionCallback;

  FIELDS(ExpeditionReadyBillboard, (ABillboard), (button), ());
};

/// How far the radio tower has come; pressing it leads to the tower's craft. The tower shows and hides it.
class RadioStationBillboard : public ABillboard {
 public:
  void Initialize(GameUI& gameUI, const ACraftable* craftable);

  using ABillboard::Show;
  void Show() { root->SetActive(true); }
  void Hide() { root->SetActive(false); }
  void UpdateProgress(int max, int current);

 private:
  Ref<Object> root;
  Ref<Slider> slider;
  Ref<Button> button;

  FIELDS(RadioStationBillboard, (ABillboard), (root, slider, button), ());
};

}  // namespace Corvane::Tarnwick
