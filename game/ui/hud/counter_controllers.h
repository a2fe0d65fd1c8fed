#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class Base;
class Counter;
class CraftsService;
class PawnStatsService;

/// Keeps a badge at the number of things that the player can do now, and hidden while there are none.
class ACounterController : public Component {
 public:
  void Init(CraftsService& crafts, Base& playerBase);

  void Show();
  /// Either keeps the badge hidden, whatever the count, until `Show`.
  void Hide();
  void HideInstantly();
  void UpdateInfo();

 protected:
  virtual int GetCountAvailable() const = 0;

  template <class... Args>
  void UpdateOn(const Event<Args...>& event) {
    whileEnabled += event.Subscribe(this, &ACounterController::UpdateInfo);
  }

  CraftsService* craftsService = nullptr;
  Base* base = nullptr;

 private:
  void Start() override;

  Ref<Counter> counterPanel;

  bool isCounterBlocked = false;
  /// Until then the saved game is being restored, and there is nothing to count.
  bool hasStarted = false;

  FIELDS(ACounterController, (Component), (counterPanel), ());
};

class CommonCraftCounterController : public ACounterController {
 private:
  void OnEnable() override;
  int GetCountAvailable() const override;

  FIELDS(CommonCraftCounterController, (ACounterController), (), ());
};

class DinoCraftCounterController : public ACounterController {
 private:
  void OnEnable() override;
  int GetCountAvailable() const override;

  FIELDS(DinoCraftCounterController, (ACounterController), (), ());
};

class PawnStatsCounterController : public ACounterController {
 public:
  void Init(PawnStatsService& service) { pawnStatsService = &service; }

 private:
  void OnEnable() override;
  int GetCountAvailable() const override;

  PawnStatsService* pawnStatsService = nullptr;

  FIELDS(PawnStatsCounterController, (ACounterController), (), ());
};

}  // namespace Corvane::Tarnwick
