/*
 * Decides whether a hidden object may appear, and latches the first positive answer in the save so
 * that the condition need not hold again later.
 */
#include "game/world/parts/hide_master.h"

#include <algorithm>

#include "game/base/crafting/crafts_service.h"
#include "game/saves/environment_save.h"
#include "game/world/objects/pile.h"

namespace Corvane::Tarnwick {

void HideMaster::Init(CraftsService& craftsService, EnvironmentSave& save) {
  crafts = &craftsService;
  wasUnlocked = save.IsOpenIdBool(id);
}

bool HideMaster::IsUnlocked() {
  // Once the flag is set the condition is no longer evaluated.
  if (!wasUnlocked && RawIsUnlocked()) wasUnlocked.Set(true);
  return wasUnlocked.Value();
}

bool HideMaster::RawIsUnlocked() const {
  switch (mode) {
    case HideMode::Piles:
      // A pile is only ever destroyed after it has opened.
      return std::ranges::all_of(piles, [](const Ref<Pile>& pile) { return !pile || pile->IsOpen(); });
    case HideMode::CraftableLevel: return crafts->IsLevelCrafted(craftable);
    // The flag is its own condition here, so polling cannot set it and ManualUnlock has to.
    case HideMode::MethodCall: return wasUnlocked.Value();
  }
  return false;
}

void HideMaster::Validate() const {
  CheckField(mode != HideMode::CraftableLevel || craftable, "craftable", "is needed in this mode");
}

}  // namespace Corvane::Tarnwick
