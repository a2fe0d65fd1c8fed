#pragma once

#include "game/pawns/commands/command.h"
#include "game/pawns/reservations/reservation.h"

namespace Corvane::Tarnwick {

class ACraftable;
class Base;
class PawnsSettings;

/// A job that may need an instrument from the workbench or a dinosaur from the stall. The pawn keeps that
/// afterwards, for the next such job or until its brain has it returned.
class AEquippedCommand : public APawnCommand {
 public:
  /// Whether the pawn holds or rides it.
  static bool HasEquipment(const Pawn& pawn, const ACraftable* equipment);
  /// Whether the pawn has it or could fetch it. None at all, or a craftable that is not fetched, passes.
  static bool CanObtain(const Pawn& pawn, const Base& base, const ACraftable* equipment);

  void OnAssign() override;

 protected:
  AEquippedCommand(Pawn& pawn, const Base& base, const ACraftable* equipment);

  /// Leaves it where it is if the command is moot before the pawn gets there.
  Coroutine FetchEquipment();

  template <class TCraftable>
  bool Uses() const {
    return dynamic_cast<const TCraftable*>(equipment) != nullptr;
  }

  const Base& base;
  const ACraftable* equipment;

 private:
  Coroutine FetchInstrument();
  Coroutine FetchDino();

  Reservation slotClaim;
};

class ReturnInstrumentCommand : public APawnCommand {
 public:
  ReturnInstrumentCommand(Pawn& pawn, const Base& base) : APawnCommand(pawn), base(base) {}

 private:
  Coroutine Routine() override;

  const Base& base;
};

class ReturnDinoCommand : public APawnCommand {
 public:
  ReturnDinoCommand(Pawn& pawn, const Base& base) : APawnCommand(pawn), base(base) {}

 private:
  Coroutine Routine() override;

  const Base& base;
};

/// Waits a little, in case more work for it comes up, and then takes back what the pawn holds or rides.
class ReturnEquipmentCommand : public APawnCommand {
 public:
  ReturnEquipmentCommand(Pawn& pawn, const Base& base, const PawnsSettings& settings)
      : APawnCommand(pawn), base(base), settings(settings) {}

 private:
  Coroutine Routine() override;

  const Base& base;
  const PawnsSettings& settings;
};

}  // namespace Corvane::Tarnwick
