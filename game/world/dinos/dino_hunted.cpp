/*
 * Takes a single dinosaur from the order to the decayed corpse. `ApplyHunt` opens the lock that
 * marks it as hunted, and `DecayRoutine` shows the corpse's end.
 */
#include "game/world/dinos/dino_hunted.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/block.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

std::unique_ptr<Interaction> DinoHunted::GetInteraction() {
  // It is the start of the hunt that ends the taps, not the order.
  InteractionRequest request = Request(false);
  request.ignore = IsBlockedByZone() || WasHunted() || interactedWith;
  return interactions->WithInstrument(request, instrument);
}

OutlineColor DinoHunted::GetColor() const {
  OutlineFacts facts = Facts(false, WasHunted());
  facts.isTaskIssued = interactedWith;
  return OutlinerInfoService::WithInstrument(facts, instrument);
}

void DinoHunted::CreateTask() { tasks->CreateHuntDinoTask(*this); }

void DinoHunted::ApplyHunt() {
  // A repeated call must not unblock again.
  if (WasHunted()) return;
  unlock->SetOpen(true);
  interactedWith = false;
  // The `BlockMaster` is optional here, so a dinosaur may guard nothing.
  if (auto* master = Owner().Find<BlockMaster>()) master->UnblockSlaves();
}

Coroutine DinoHunted::DecayRoutine() {
  // Applied before the animation plays, and set again once it has ended.
  visuals->SetRaw(VisualsState::Final);
  co_await PlaySetPiece(decayAnimation);
  visuals->Set(VisualsState::Final);
}

}  // namespace Corvane::Tarnwick
