/*
 * Keeps at most one slot of the current skin shown, with `activeSlot` as the only record of what
 * is held.
 */
#include "game/pawns/body/equipment.h"

#include <algorithm>

#include "game/foundation/settings/craftable_instruments.h"

namespace Corvane::Tarnwick {

bool Equipment::IsEquippedBy(const ACraftable* craftable) const {
  // Without the first test, a null `craftable` would match free hands.
  return IsEquipped() && Equipped() == craftable;
}

const ACraftableInstrument* Equipment::Equipped() const {
  return activeSlot ? activeSlot->CraftableInstrument() : nullptr;
}

void Equipment::Equip(const ACraftable* craftable) {
  const auto slot =
      std::ranges::find_if(slots, [&](const auto& each) { return each->CraftableInstrument() == craftable; });
  // Thrown before `Unequip`, so a failed call leaves the old instrument in hand.
  if (slot == slots.end()) throw std::invalid_argument("The skin has no slot for " + craftable->Name());
  Unequip();
  activeSlot = *slot;
  activeSlot->Show();
}

void Equipment::Unequip() {
  if (activeSlot) activeSlot->Hide();
  activeSlot = nullptr;
}

void Equipment::FindInstruments(const Slots& skinSlots) {
  // Read before the slots change, because `Equip` must look the same instrument up among the new
  // ones.
  const ACraftable* held = Equipped();
  slots = skinSlots;
  for (const auto& slot : slots) {
    slot->SpawnModel();
    slot->Hide();
  }
  if (held) Equip(held);
}

}  // namespace Corvane::Tarnwick
