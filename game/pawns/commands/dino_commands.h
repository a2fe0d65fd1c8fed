#pragma once

#include <memory>
#include <optional>

#include "game/pawns/commands/equipment_commands.h"
#include "game/pawns/reservations/claims.h"

namespace Corvane::Tarnwick {

class DinoFlock;
class DinoHunted;
class Expedition;
class Hunt;
class Raptor;
class World;

/// Rides the parasaurolophus out of the city and back.
class ExpeditionCommand : public APawnCommand {
 public:
  ExpeditionCommand(Pawn& pawn, Expedition& expedition);

  void OnAssign() override;

 private:
  Coroutine Routine() override;

  Ref<Expedition> expedition;
  Reservation trip;
};

/// Rides the pachycephalosaur into a flock and fights its raptors one after another.
class HuntDinoFlockCommand : public AEquippedCommand {
 public:
  HuntDinoFlockCommand(Pawn& pawn, DinoFlock& flock, const Base& base);

  void OnAssign() override;

 private:
  bool IsMoot() const override { return !flock; }
  Coroutine Routine() override;

  Coroutine Fight(Ref<Raptor> raptor);

  Ref<DinoFlock> flock;
  std::shared_ptr<Hunt> hunt;
  Reservation huntClaim;
};

/// Butchers a dead raptor. Of several pawns at it, the first to finish spills the food.
class HarvestDinoCommand : public APawnCommand {
 public:
  HarvestDinoCommand(Pawn& pawn, Raptor& raptor, World& world);

  void OnAssign() override;

 private:
  bool IsMoot() const override;
  Coroutine Routine() override;

  Ref<Raptor> raptor;
  World& world;
  std::optional<Vacancy> vacancy;
};

/// The single huntable dinosaur has no hunt yet: this takes a vacancy and gives it straight back.
class HuntDinoCommand : public APawnCommand {
 public:
  HuntDinoCommand(Pawn& pawn, DinoHunted& dino);

  void OnAssign() override;

 private:
  Coroutine Routine() override { co_return; }

  Ref<DinoHunted> dino;
  std::optional<Vacancy> vacancy;
};

}  // namespace Corvane::Tarnwick
