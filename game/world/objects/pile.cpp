/*
 * Clears a pile in one call: Remove frees whatever the pile was blocking and records it as open,
 * and only the closing set piece and the visible change of look are left to CloseRoutine.
 */
#include "game/world/objects/pile.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/block.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {

OutlineColor Pile::GetColor() const {
  return OutlinerInfoService::WithInstrument(Facts(IsHidden() || IsBlockedByBuilding(), IsOpen()),
                                             instrument);
}

void Pile::CreateTask() { tasks->CreatePileScavengeTask(*this); }

void Pile::Remove() {
  if (IsOpen()) return;
  // Listeners run while the pile still reads as closed, since the open flag is set further down.
  RemoveEvent.Raise();

  if (auto* master = Owner().Find<BlockMaster>()) master->UnblockSlaves();
  if (auto* blocker = Owner().Find<ZoneBlocker>()) blocker->Unblock();
  unlock->SetOpen(true);
  visuals->SetRaw(VisualsState::Final);
  SetTappable(false);
  StartRoutine(CloseRoutine());
}

Coroutine Pile::CloseRoutine() {
  co_await PlaySetPiece(closeAnimation);
  visuals->Set(VisualsState::Final);
}

}  // namespace Corvane::Tarnwick
