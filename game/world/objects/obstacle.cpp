/*
 * Runs an obstacle from the tap to its final look. A pawn claims it, plays the opening and
 * releases it; the open flag is set when the opening begins, and the saved look turns final when
 * it ends. Start and Release compare the two to find an opening that was cut short, and
 * FinishAtOnce then completes it without the animation.
 */
#include "game/world/objects/obstacle.h"

#include "game/base/base.h"
#include "game/base/storages/keys_storage.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/animation.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/pickables/resource_dropper.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {

void Obstacle::Init(EnvironmentSave& save, Base& camp, OutlinerInfoService& outlinerInfoService) {
  base = &camp;
  outlinerInfo = &outlinerInfoService;
  isOpen = save.IsOpenIdBool(id);
  // An obstacle loaded as open reports its animation as finished from the outset, even if Start
  // still has to complete the opening.
  isFinishCloseAnimation = IsOpen();
}

void Obstacle::Validate() const {
  CheckField(resourceQuantity >= 1, "resourceQuantity", "must be at least 1");
  CheckField(Owner().Find<VisualsController>(), "VisualsController",
             "is needed to save the end of the opening");
}

void Obstacle::Start() {
  if (!IsOpen()) return;
  SetTappable(false);
  StartRoutine(FinishInterruptedOpening());
}

Coroutine Obstacle::FinishInterruptedOpening() {
  // By the next frame the keys are loaded, and every look stands as it was saved.
  co_await WaitFrame();
  if (visuals->SavedState() != VisualsState::Final) FinishAtOnce();
  DropOnce();
}

std::unique_ptr<Interaction> Obstacle::GetInteraction() {
  return interactions->WithResource(Request(IsOpen()), resourceType, resourceQuantity);
}

OutlineColor Obstacle::GetColor() const {
  return outlinerInfo->WithResource(Facts(false, IsOpen()), resourceType, resourceQuantity);
}

void Obstacle::CreateTask() { tasks->CreateOpenObstacleTask(*this); }

Promise<Resource> Obstacle::Claim() {
  isFree = false;
  SetTappable(false);
  return {resourceType, resourceQuantity};
}

void Obstacle::Deliver(const Promise<Resource>& claim) {
  claim.AssertSelf(resourceType, resourceQuantity);
  isFree = true;
}

void Obstacle::Release() {
  isFree = true;
  // Open without a final saved look means that PlayAnimation began but Save was not reached. A
  // shut obstacle fails the first test and merely becomes free again.
  if (IsOpen() && visuals->SavedState() != VisualsState::Final) FinishAtOnce();
}

Coroutine Obstacle::PlayAnimation(bool autoSave) {
  // Set before the first wait, so that an interruption during the animation leaves a trace for
  // Release or the next Start to act on.
  isOpen.Set(true);
  SetTappable(false);

  // A set piece swaps the looks itself, since parts of it may play on after it has returned.
  if (IAnimation* animation = Owner().Find<IAnimation>()) {
    co_await animation->PlayRoutine();
  } else {
    co_await WaitFrame();
    visuals->SetSoft(VisualsState::Final);
  }

  isFinishCloseAnimation = true;
  DropOnce();
  // Without autoSave the caller has to call Save itself; until then the opening still looks
  // interrupted to Release and Start.
  if (autoSave) Save();
}

void Obstacle::Save() {
  // The subclass's part comes first, so the look that marks the opening as complete is recorded
  // only after it has run.
  AfterSave();
  visuals->SetRaw(VisualsState::Final);
}

void Obstacle::DropOnce() {
  if (auto* dropper = Owner().Find<ResourceDropper>()) dropper->Drop();
}

void Obstacle::FinishAtOnce() {
  Save();
  visuals->Set(VisualsState::Final);
  isFinishCloseAnimation = true;
  DropOnce();
  base->GetKeysStorage().Loan(resourceType);
  base->GetKeysStorage().ApplyLoan(resourceType);
}

void ZoneObstacle::Validate() const {
  Obstacle::Validate();
  CheckField(Owner().Find<ZoneBlocker>(), "ZoneBlocker", "is needed to name the zone");
}

// Validate requires the ZoneBlocker, which is why it is fetched here without a null check.
void ZoneObstacle::AfterSave() { Owner().Get<ZoneBlocker>().Unblock(); }

}  // namespace Corvane::Tarnwick
