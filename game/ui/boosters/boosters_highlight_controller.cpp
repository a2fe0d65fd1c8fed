/*
 * Runs a repeating shine over the two booster buttons while both can be had and neither is free of
 * ads. Two flags mirror the boosters' availability, and each change goes through Evaluate, which
 * restarts or stops the loop. Init must precede OnEnable, which uses the service at once.
 */
#include "game/ui/boosters/boosters_highlight_controller.h"

#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/ui/boosters/booster_buttons.h"
#include "game/ui/game_ui.h"

namespace Corvane::Tarnwick {

void BoostersHighlightController::Init(GameUI& mainScreen, PawnsService& service) {
  gameUI = &mainScreen;
  pawnsService = &service;
}

void BoostersHighlightController::OnEnable() {
  whileEnabled += pawnsService->GetSpeedUp().AvailableChangeEvent.Subscribe([this](bool available) {
    speedUpAvailable = available;
    Evaluate();
  });
  whileEnabled += pawnsService->GetReinforcement().AvailableChangeEvent.Subscribe([this](bool available) {
    reinforcementAvailable = available;
    Evaluate();
  });
}

void BoostersHighlightController::Start() {
  // The events tell of changes only, so the flags get their first values here.
  speedUpAvailable = pawnsService->GetSpeedUp().Available();
  reinforcementAvailable = pawnsService->GetReinforcement().State() == Reinforcement::EState::Absent;
  Evaluate();
}

void BoostersHighlightController::Evaluate() {
  // Stopping first keeps a single loop alive, however often availability changes; it also starts
  // the interval afresh.
  StopAllRoutines();
  const bool isDemo = pawnsService->GetSpeedUp().AdsFree() || pawnsService->GetReinforcement().AdsFree();
  if (speedUpAvailable && reinforcementAvailable && !isDemo) StartRoutine(HighlightRoutine());
}

Coroutine BoostersHighlightController::HighlightRoutine() {
  while (true) {
    // With an interval of 10 and a delay of 1, the first button shines at 10, 21 and 32 seconds,
    // the second at 11, 22 and 33.
    co_await WaitSeconds(intervalInSeconds);
    gameUI->GetSpeedUpButton().PlayHighlightAnimation();
    co_await WaitSeconds(delay);
    gameUI->GetReinforcementButton().PlayHighlightAnimation();
  }
}

}  // namespace Corvane::Tarnwick
