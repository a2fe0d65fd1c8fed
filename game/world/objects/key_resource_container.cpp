/*
 * Hands one unit of a resource from its place to a carrier: `Claim` reserves it, `Loan` marks it
 * as taken, and `ApplyLoan` records it as picked up for good. `Release` undoes the first two steps
 * but not the last. Only `isPickedUp` is tied to the save; `isFree` and `isLoaned` start afresh in
 * each run.
 */
#include "game/world/objects/key_resource_container.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/hide_master.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

void KeyResourceContainer::Init(EnvironmentSave& save, CraftsService& crafts) {
  isPickedUp = save.IsOpenIdBool(id);
  instrument.Init(crafts);
  hide = Owner().Find<HideMaster>();
}

bool KeyResourceContainer::IsHidden() const { return hide && hide->IsHidden(); }

std::unique_ptr<Interaction> KeyResourceContainer::GetInteraction() {
  return interactions->WithInstrument(Request(IsOpen() || isBlockedByBuilding || IsHidden()), instrument);
}

OutlineColor KeyResourceContainer::GetColor() const {
  // `Available` compares this colour with white, so a change here also changes which containers
  // count as available.
  return OutlinerInfoService::WithInstrument(Facts(IsHidden() || isBlockedByBuilding, IsOpen()), instrument);
}

void KeyResourceContainer::CreateTask() { tasks->CreatePickupKeyTask(*this); }

Promise<Resource> KeyResourceContainer::Claim() {
  isFree = false;
  return {resource, 1};
}

void KeyResourceContainer::Loan(const Promise<Resource>& claim) {
  claim.AssertSelf(resource, 1);
  isLoaned = true;
  visuals->SetSoft(VisualsState::Open);
}

void KeyResourceContainer::ApplyLoan(const Promise<Resource>& claim) {
  claim.AssertSelf(resource, 1);
  isPickedUp.Set(true);
  visuals->Set(VisualsState::Final);
}

void KeyResourceContainer::Release() {
  // After `ApplyLoan` the unit is gone for good, so a late release must not put it back.
  if (IsOpen()) return;
  isFree = true;
  isLoaned = false;
  visuals->SetSoft(VisualsState::Initial);
}

}  // namespace Corvane::Tarnwick
