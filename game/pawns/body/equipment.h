#pragma once

#include "game/pawns/body/pawn_skin.h"

namespace Corvane::Tarnwick {

class ACraftable;

/// The instrument in a pawn's hands: at most one of its skin's slots is shown.
class Equipment : public Component {
 public:
  using Slots = std::vector<Ref<Pawns::InstrumentSlot>>;

  bool IsEquipped() const { return Equipped() != nullptr; }
  bool IsEquippedBy(const ACraftable* craftable) const;
  /// Null while the hands are free.
  const ACraftableInstrument* Equipped() const;
  /// Throws while the hands are free.
  Pawns::InstrumentSlot& ActiveSlot() const { return *activeSlot; }

  /// Throws when the skin has no slot for it.
  void Equip(const ACraftable* craftable);
  void Unequip();
  /// Takes a new skin's slots, and shows there what was held before.
  void FindInstruments(const Slots& skinSlots);

  void EquipDebugChainsaw() { Equip(debugChainsaw); }
  void EquipDebugGrinder() { Equip(debugGrinder); }

 private:
  const ACraftable* debugChainsaw = nullptr;
  const ACraftable* debugGrinder = nullptr;

  Slots slots;
  Ref<Pawns::InstrumentSlot> activeSlot;

  FIELDS(Equipment, (Component), (debugChainsaw, debugGrinder), ());
};

}  // namespace Corvane::Tarnwick
