#pragma once

#include <optional>

#include "game/pawns/commands/command.h"
#include "game/pawns/reservations/claims.h"

namespace Corvane::Tarnwick {

class Base;
class Obstacle;

/// Picks up a special find. A key is in the storage at once; an egg or a tower part is carried home first.
class PickupKeyCommand : public APawnCommand {
 public:
  PickupKeyCommand(Pawn& pawn, KeyResourceContainer& container, const Base& base);

  void OnAssign() override { find.emplace(*container); }

 private:
  bool IsMoot() const override { return !container; }
  Coroutine Routine() override;

  Coroutine CarryTo(Vec3 point, Vec3 focus);

  Ref<KeyResourceContainer> container;
  const Base& base;
  std::optional<Withdrawal> find;
};

/// Walks to an obstacle and spends its key. The key leaves the display at once, and the storage only when the
/// way is open.
class OpenObstacleCommand : public APawnCommand {
 public:
  OpenObstacleCommand(Pawn& pawn, Obstacle& obstacle, const Base& base);

  void OnAssign() override;

 private:
  bool IsMoot() const override { return !obstacle; }
  Coroutine Routine() override;

  Coroutine UseKey();

  Ref<Obstacle> obstacle;
  const Base& base;
  Promise<Resource> claim;
  Reservation keyLoan;
  Reservation obstacleClaim;
};

}  // namespace Corvane::Tarnwick
