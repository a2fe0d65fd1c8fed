#pragma once

#include "game/base/parts/idle_spots.h"
#include "game/pawns/commands/command.h"
#include "game/pawns/reservations/reservation.h"

namespace Corvane::Tarnwick {

class Base;

/// Holds an idle spot for as long as it runs.
class AIdleSpotCommand : public APawnCommand {
 public:
  AIdleSpotCommand(Pawn& pawn, const Base& base, bool closest = false)
      : APawnCommand(pawn), base(base), closest(closest) {}

  void OnAssign() override;

 protected:
  /// Ends as the pawn begins its turn to the middle of the ring.
  Coroutine GoToSpot();

 private:
  const Base& base;
  bool closest;
  IdleSpots::Spot* spot = nullptr;
  Reservation spotClaim;
};

/// A new pawn's walk into the camp.
class ComingCommand : public AIdleSpotCommand {
 public:
  using AIdleSpotCommand::AIdleSpotCommand;

 private:
  Coroutine Routine() override;
};

/// Stands at an idle spot until it is replaced.
class IdleCommand : public AIdleSpotCommand {
 public:
  using AIdleSpotCommand::AIdleSpotCommand;

 private:
  Coroutine Routine() override;
};

class LeavingCommand : public APawnCommand {
 public:
  LeavingCommand(Pawn& pawn, const Base& base) : APawnCommand(pawn), base(base) {}

 private:
  Coroutine Routine() override;

  const Base& base;
};

}  // namespace Corvane::Tarnwick
