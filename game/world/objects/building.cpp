/*
 * Opens a building and passes its shut or open state on to the objects inside it.
 */
#include "game/world/objects/building.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

std::unique_ptr<Interaction> Building::GetInteraction() {
  // Once open, the building ignores taps.
  return interactions->WithInstrument(Request(IsOpen()), instrument);
}

OutlineColor Building::GetColor() const {
  return OutlinerInfoService::WithInstrument(Facts(false, IsOpen()), instrument);
}

void Building::CreateTask() { tasks->CreateOpenBuildingTask(*this); }

void Building::Open() {
  if (IsOpen()) return;
  // This comes before `RefreshBlockees`, which reads `IsOpen` to release the objects inside. They
  // are released at once, without waiting for the animation.
  unlock->SetOpen(true);
  visuals->SetRaw(VisualsState::Open);
  RefreshBlockees();
  StartRoutine(OpenRoutine());
}

Coroutine Building::OpenRoutine() {
  co_await PlaySetPiece(openAnimation);
  visuals->Set(VisualsState::Open);
}

void Building::RefreshBlockees() {
  // The building and its contents take turns: it can be tapped while shut, they while it is open.
  SetTappable(!IsOpen());
  for (IBuildingBlocked* blockee : Owner().FindAllInChildren<IBuildingBlocked>(Among::All))
    blockee->SetBlockedByBuilding(!IsOpen());
}

}  // namespace Corvane::Tarnwick
