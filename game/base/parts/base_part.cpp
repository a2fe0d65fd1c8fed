/*
 * Keeps a part's model in step with its crafted level, both at `Awake` and after each craft of its
 * own craftable. Both paths ask the `CraftsService` for the level, and a null answer hides the
 * models.
 */
#include "game/base/parts/base_part.h"

#include "game/base/crafting/crafts_service.h"
#include "game/base/parts/upgradable_model.h"
#include "game/foundation/tools/flourish.h"

namespace Corvane::Tarnwick {

void ABasePart::Validate() const {
  CheckField(upgradableModel->Models().size() >= Craftable()->Levels().size(), "upgradableModel",
             "must have a model for each level");
}

const CraftableLevel* ABasePart::CraftedLevel() const {
  return craftsService->GetLastCraftedLevel(Craftable());
}

void ABasePart::Awake() { ShowCraftedLevel(); }

void ABasePart::OnEnable() {
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &ABasePart::OnCraftComplete);
}

void ABasePart::OnCraftComplete(const CraftableLevel* level) {
  // The event reports crafts of every kind, so others are dropped here.
  if (level->Craftable() != Craftable()) return;
  // The model changes before `OnUpgrade`, because overrides such as the chicken farm's read the
  // current model.
  ShowCraftedLevel();
  flourish->Present(*upgradableModel->CurrentModel());
  OnUpgrade();
  InvokeLevelCrafted();
}

void ABasePart::ShowCraftedLevel() {
  if (const CraftableLevel* level = CraftedLevel()) {
    upgradableModel->SetLevel(level->LevelIndex());
  } else {
    upgradableModel->Hide();
  }
}

}  // namespace Corvane::Tarnwick
