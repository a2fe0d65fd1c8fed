/*
 * Opens a shelf once its unlocking work is done and then offers its contents as loot. Unlock
 * settles the lasting state at once and leaves only the set piece to OpenRoutine, while Start
 * brings a shelf that is already open back to the same untappable, lootable condition.
 */
#include "game/world/objects/locked_shelf.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

void LockedShelf::Start() {
  if (!IsOpen()) return;
  SetTappable(false);
  ShowLoot();
}

OutlineColor LockedShelf::GetColor() const {
  OutlineFacts facts = Facts(IsHidden(), IsOpen());
  facts.resources = &GetContainer();
  return OutlinerInfoService::WithInstrument(facts, instrument);
}

void LockedShelf::CreateTask() { tasks->CreateUnlockShelfTask(*this); }

void LockedShelf::Unlock() {
  if (IsOpen()) return;
  unlock->SetOpen(true);
  UnlockedEvent.Raise();

  world->OnShelfUnlocked(*this);
  ShowLoot();
  // Records the open look before the set piece plays; OpenRoutine shows it with Set afterwards,
  // even if the animation failed.
  visuals->SetRaw(VisualsState::Open);
  SetTappable(false);
  StartRoutine(OpenRoutine());
}

void LockedShelf::ShowLoot() {
  if (!GetContainer().IsEmpty()) dynamicUI->CreateUnpackProcess(GetContainer());
}

Coroutine LockedShelf::OpenRoutine() {
  co_await PlaySetPiece(openAnimation);
  visuals->Set(VisualsState::Open);
}

LootProcess LockedShelf::IssueLootProcess(const Resource* resource, int quantity) const {
  return {resource, quantity, WorkReceiver(lootWork.RequiredWork(), /*maxWorkers=*/1)};
}

void LockedShelf::DeductLootProcess(const LootProcess& process) {
  // The two steps run back to back, so the portion passes from claimed through loaned to taken
  // within one call.
  GetContainer().Loan(process.resource, process.quantity);
  GetContainer().ApplyLoan(process.resource, process.quantity);
}

}  // namespace Corvane::Tarnwick
