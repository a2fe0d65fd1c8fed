/*
 * Teaches the two boosters by giving each away once. `Offer` holds the shared course: show the
 * card, make the booster available for free, point at its button and wait until it is in use. The
 * derived nodes supply the booster, its button and the test for use, and `ReinforcementNode` adds
 * a camera tour before the tooltip closes.
 */
#include "game/tutorials/nodes/booster_nodes.h"

#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "game/base/base.h"
#include "game/base/parts/idle_spots.h"
#include "game/foundation/cameras/operator.h"
#include "game/pawns/boosters/pawn_boosters_starter.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/boosters/booster_buttons.h"
#include "game/ui/game_ui.h"

namespace Corvane::Tarnwick {

// A scene without a starter has nothing to compare with and passes.
void ABoosterNode::Validate() const {
  const auto* starter = Owner().Root().FindInChildren<PawnBoostersStarter>(Among::All);
  if (!starter) return;
  CheckField(ID() == TriggerOf(*starter), "id",
             fmt::format("is {}, but the PawnBoostersStarter waits for {}", ID(), TriggerOf(*starter)));
}

Coroutine ABoosterNode::Offer() {
  Popup().Show(icon, text);
  co_await WaitSeconds(boosterEnableDelay);

  // The booster may have come into use during the delay, and then it is not offered again.
  if (!IsInUse()) Booster().SetAvailable(true, /*free=*/true);
  const RectTransform& button = BoosterButton().GetRectTransform();
  Pointer().ShowUIRooted(button, button.Owner(), pointerOffset);
  co_await WaitUntil([this] { return IsInUse(); });

  Pointer().Clear();
  Popup().Hide();
  // The tooltip is left up on return, so whoever awaits `Offer` must call `CloseTooltip`
  // afterwards.
  Popup().Show(icon, tooltipText);
}

Coroutine ABoosterNode::CloseTooltip() {
  co_await WaitSeconds(tooltipDuration);
  Popup().Complete();
}

// Wider than `IsInUse`: a reinforcement that is merely available, but not yet called, already
// counts as finished.
bool ReinforcementNode::IsAlreadyFinished() const {
  return pawnsService->GetReinforcement().State() != Reinforcement::EState::Unavailable;
}

Coroutine ReinforcementNode::Routine() {
  co_await Offer();
  co_await cameraOperator->MoveCameraTo(base->PawnSpawnPoint().Position() + pawnSpawnPointOffset)
      .WaitUntilFinish();
  // The tooltip stays up throughout both moves, and its own time starts only after them: with the
  // defaults, 4 seconds for this move and then 3 more.
  co_await cameraOperator->MoveCameraTo(base->GetIdleSpots().Center(), cameraToIdleSpotDuration)
      .WaitUntilFinish();
  co_await CloseTooltip();
}

const std::string& ReinforcementNode::TriggerOf(const PawnBoostersStarter& starter) const {
  return starter.ReinforcementTrigger();
}

ABooster& ReinforcementNode::Booster() const { return pawnsService->GetReinforcement(); }

ABoosterButton& ReinforcementNode::BoosterButton() const { return gameUI->GetReinforcementButton(); }

bool ReinforcementNode::IsInUse() const {
  const Reinforcement::EState state = pawnsService->GetReinforcement().State();
  // `Leaving` counts too, so the wait in `Offer` still ends if the reinforcement is already on its
  // way out.
  return state == Reinforcement::EState::Present || state == Reinforcement::EState::Leaving;
}

Coroutine SpeedUpNode::Routine() {
  co_await Offer();
  co_await CloseTooltip();
}

const std::string& SpeedUpNode::TriggerOf(const PawnBoostersStarter& starter) const {
  return starter.SpeedUpTrigger();
}

ABooster& SpeedUpNode::Booster() const { return pawnsService->GetSpeedUp(); }

ABoosterButton& SpeedUpNode::BoosterButton() const { return gameUI->GetSpeedUpButton(); }

bool SpeedUpNode::IsInUse() const { return pawnsService->GetSpeedUp().Enabled(); }

}  // namespace Corvane::Tarnwick
