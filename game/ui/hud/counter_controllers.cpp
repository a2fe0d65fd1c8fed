/*
 * Feeds the badges with counts of what can be done now. Each subclass supplies a count and, in
 * OnEnable, subscribes UpdateInfo to the events that can change it; the base class decides whether
 * the badge shows. Init must come before OnEnable, which reads the base and the services.
 */
#include "game/ui/hud/counter_controllers.h"

#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/parts/gym.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/ui/hud/counter.h"

namespace Corvane::Tarnwick {

void ACounterController::Init(CraftsService& crafts, Base& playerBase) {
  craftsService = &crafts;
  base = &playerBase;
}

void ACounterController::Start() {
  // Set before the call, since UpdateInfo returns at once without it.
  hasStarted = true;
  UpdateInfo();
}

void ACounterController::Show() {
  isCounterBlocked = false;
  UpdateInfo();
}

void ACounterController::Hide() {
  // The flag makes UpdateInfo ignore later events, which would otherwise bring the badge back.
  isCounterBlocked = true;
  counterPanel->Hide();
}

void ACounterController::HideInstantly() {
  isCounterBlocked = true;
  counterPanel->HideInstantly();
}

void ACounterController::UpdateInfo() {
  if (isCounterBlocked || !hasStarted) return;
  // A count of 3 shows the badge with 3; zero or less hides it and leaves its old number alone.
  if (const int count = GetCountAvailable(); count > 0) {
    counterPanel->Show();
    counterPanel->DisplayCount(count);
  } else {
    counterPanel->Hide();
  }
}

void CommonCraftCounterController::OnEnable() {
  for (const Ref<Storage>& storage : base->Storages()) UpdateOn(storage->DisplayQuantityChangeEvent);
  UpdateOn(base->GetRadioTower().GetStorage().ResourcesChangedEvent);
}

int CommonCraftCounterController::GetCountAvailable() const {
  return craftsService->GetCountAvailableCrafts();
}

void DinoCraftCounterController::OnEnable() {
  UpdateOn(base->GetDinoStall().EggQuantityChangedEvent);
  UpdateOn(craftsService->CraftCompleteEvent);
}

int DinoCraftCounterController::GetCountAvailable() const {
  return craftsService->GetCountAvailableDinoCrafts();
}

// This class's own Init hides the inherited one, so both must be called, the inherited one by its
// qualified name or through the base type.
void PawnStatsCounterController::OnEnable() {
  UpdateOn(base->FoodStorage()->SpendableQuantityChangeEvent);
  UpdateOn(base->GetGym().LevelCraftedEvent);
  UpdateOn(pawnStatsService->UpdateStatEvent);
}

int PawnStatsCounterController::GetCountAvailable() const { return pawnStatsService->GetCountAvailable(); }

}  // namespace Corvane::Tarnwick
