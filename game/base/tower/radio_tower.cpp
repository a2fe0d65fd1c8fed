/*
 * Shows the tower's building progress on a billboard and hides the stored parts once the tower is
 * complete. Refresh works everything out anew from the state of crafting, so it can run at the
 * start and whenever a craft is created or completed. Init must come before the first Refresh that
 * needs a billboard, since it supplies the UI that makes one.
 */
#include "game/base/tower/radio_tower.h"

#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/ui/billboards/button_billboards.h"
#include "game/ui/billboards/dynamic_ui.h"

namespace Corvane::Tarnwick {

void RadioTower::Init(const ResourcesCollection& collection, StoragesSave& storagesSave,
                      DynamicUI& billboards) {
  dynamicUI = &billboards;
  storage.Load(collection, storagesSave, *storageModel);
}

bool RadioTower::IsFinished() const { return craftsService->IsCraftableComplete(Craftable()); }

bool RadioTower::IsBeingCrafted() const {
  const CraftProcess* process = craftsService->GetCraftProcess().get();
  // There may be no craft process, and a completed one may still be present, so both are ruled out
  // before the craftables are compared.
  return process && process->State() != CraftState::Completed &&
         process->GetCraftableLevel()->Craftable() == Craftable();
}

void RadioTower::OnEnable() {
  AGenericBasePart::OnEnable();
  whileEnabled += craftsService->CreateProcessEvent.Subscribe(this, &RadioTower::Refresh);
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &RadioTower::Refresh);
}

void RadioTower::Refresh() {
  storageModel->Owner().SetActive(!IsFinished());

  // Once a level is crafted, the requirement of the first level no longer matters.
  const bool isWithinReach = IsCrafted() || !craftsService->IsRequirementNeeded(Craftable()->GetLevel(0));
  if (!isWithinReach || IsFinished() || IsBeingCrafted()) {
    if (billboard) billboard->Hide();
    return;
  }
  // Made the first time it is needed, then hidden and shown again rather than rebuilt.
  if (!billboard) billboard = dynamicUI->CreateRadioStationBillboard(Craftable(), Position());
  billboard->Show();
  // A last crafted level with index 1 out of 5 levels is reported as 2 of 5; an uncrafted tower
  // reports 0.
  billboard->UpdateProgress(static_cast<int>(Craftable()->Levels().size()),
                            IsCrafted() ? LastCraftedLevel()->LevelIndex() + 1 : 0);
}

}  // namespace Corvane::Tarnwick
