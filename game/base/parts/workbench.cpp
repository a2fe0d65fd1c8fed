/*
 * Shows each crafted instrument in its slot on the bench and hides it while a pawn has it. `Start`
 * covers instruments already crafted, and the craft event covers later ones.
 */
#include "game/base/parts/workbench.h"

#include "game/base/crafting/crafts_service.h"
#include "game/foundation/tools/flourish.h"

namespace Corvane::Tarnwick {

namespace Environment {

void InstrumentSlot::Take() {
  // This also ends the claim, so `Return` alone makes the slot free again.
  MarkTaken();
  Hide();
}

void InstrumentSlot::Return() {
  MarkReturned();
  Show();
}

void InstrumentSlot::SpawnModel() {
  if (const Template<> model = craftableInstrument->ModelTemplate()) model.Instantiate(*holder);
}

}  // namespace Environment

Environment::InstrumentSlot* Workbench::GetInstrumentSlot(const ACraftable* instrument) {
  for (Environment::InstrumentSlot& slot : instrumentSlots) {
    if (slot.CraftableInstrument() == instrument) return &slot;
  }
  return nullptr;
}

void Workbench::OnEnable() {
  // The base subscribes the handler that shows the bench's own level; without this call its model
  // would not follow crafts.
  AGenericBasePart::OnEnable();
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &Workbench::ShowCraftedInstrument);
}

void Workbench::Start() {
  for (Environment::InstrumentSlot& slot : instrumentSlots) {
    // Spawned even for uncrafted instruments, so that a later craft only has to show the slot.
    slot.SpawnModel();
    if (craftsService->GetLastCraftedLevel(slot.CraftableInstrument())) {
      slot.Show();
    } else {
      slot.Hide();
    }
  }
}

void Workbench::ShowCraftedInstrument(const CraftableLevel* level) {
  Environment::InstrumentSlot* slot = GetInstrumentSlot(level->Craftable());
  // Crafts that are not instruments of this bench end here.
  if (!slot) return;
  flourish->Play();
  // A later level changes nothing to look at, and the tool may be out with a pawn.
  if (level->LevelIndex() == 0) slot->Show();
}

}  // namespace Corvane::Tarnwick
