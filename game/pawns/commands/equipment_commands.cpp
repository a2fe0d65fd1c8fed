/*
 * Lends instruments and dinosaurs to pawns and takes them back. On assignment a job claims the
 * slot of what it needs. Its routine later calls FetchEquipment, which walks to the workbench or
 * the stall, gives the thing to the pawn and turns the claim into a Take. The return commands go
 * the other way and end with Return on the slot. A claim that never gets as far as Take is undone
 * by its Reservation.
 */
#include "game/pawns/commands/equipment_commands.h"

#include "game/base/base.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/dinos/tamed_dino.h"
#include "game/base/parts/workbench.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/pawn.h"

namespace Corvane::Tarnwick {
namespace {

/// Null for what is neither on the workbench nor in the stall.
EquipmentSlot* FindSlot(const Base& base, const ACraftable* equipment) {
  if (EquipmentSlot* slot = base.GetWorkbench().GetInstrumentSlot(equipment)) return slot;
  return base.GetDinoStall().GetDinoSlot(equipment);
}

}  // namespace

AEquippedCommand::AEquippedCommand(Pawn& pawn, const Base& base, const ACraftable* equipment)
    : APawnCommand(pawn), base(base), equipment(equipment) {}

bool AEquippedCommand::HasEquipment(const Pawn& pawn, const ACraftable* equipment) {
  return pawn.GetEquipment().IsEquippedBy(equipment) || pawn.IsMountWithDino(equipment);
}

bool AEquippedCommand::CanObtain(const Pawn& pawn, const Base& base, const ACraftable* equipment) {
  const EquipmentSlot* slot = FindSlot(base, equipment);
  return !slot || slot->IsFree() || HasEquipment(pawn, equipment);
}

void AEquippedCommand::OnAssign() {
  EquipmentSlot* slot = FindSlot(base, equipment);
  // With no slot, or with the thing already at hand, slotClaim stays empty and FetchEquipment has
  // nothing to do.
  if (!slot || HasEquipment(*pawn, equipment)) return;
  slot->Claim();
  slotClaim = Reservation(base, [slot] { slot->Unclaim(); });
}

Coroutine AEquippedCommand::FetchEquipment() {
  if (slotClaim.IsHeld()) co_await (Uses<ACraftableDino>() ? FetchDino() : FetchInstrument());
}

Coroutine AEquippedCommand::FetchInstrument() {
  Workbench& workbench = base.GetWorkbench();
  co_await Approach(workbench.InstrumentsCraftPosition(), workbench.Owner().Position());
  if (IsMoot()) co_return;

  // Nothing waits from here to Consume, so the pawn gains the instrument in the step in which the
  // slot loses it. Without Consume the Reservation would later unclaim a slot that has been taken.
  pawn->GetEquipment().Equip(equipment);
  workbench.GetInstrumentSlot(equipment)->Take();
  slotClaim.Consume();
}

Coroutine AEquippedCommand::FetchDino() {
  DinoSlot& slot = *base.GetDinoStall().GetDinoSlot(equipment);
  co_await WalkTo(slot.TamedDino().StirrupsPosition());
  if (IsMoot()) co_return;

  pawn->MountDino(slot.TamedDino());
  slot.Take();
  slotClaim.Consume();
}

Coroutine ReturnInstrumentCommand::Routine() {
  Workbench& workbench = base.GetWorkbench();
  co_await Approach(workbench.InstrumentsCraftPosition(), workbench.Owner().Position());
  // The slot is looked up by what the pawn holds, so this must come before Unequip.
  workbench.GetInstrumentSlot(pawn->GetEquipment().Equipped())->Return();
  pawn->GetEquipment().Unequip();
}

Coroutine ReturnDinoCommand::Routine() {
  // Found while the pawn still rides, because after UnmountDino there is no mounted dinosaur to
  // ask.
  DinoSlot& slot = *base.GetDinoStall().GetDinoSlot(pawn->MountedDino()->CraftableDino());
  co_await WalkTo(slot.StablePosition());
  pawn->UnmountDino();
  slot.Return();
}

Coroutine ReturnEquipmentCommand::Routine() {
  co_await WaitSeconds(settings.equipmentReturnDelay);
  // Decided after the wait, since the pawn's equipment may have changed in the meantime.
  if (pawn->GetEquipment().IsEquipped()) {
    co_await ReturnInstrumentCommand(*pawn, base).StartRoutine();
  } else if (pawn->IsMountDino()) {
    co_await ReturnDinoCommand(*pawn, base).StartRoutine();
  }
}

}  // namespace Corvane::Tarnwick
