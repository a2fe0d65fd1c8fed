#pragma once

#include <optional>

#include "game/pawns/commands/equipment_commands.h"
#include "game/pawns/reservations/claims.h"
#include "game/world/objects/building.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/pile.h"

namespace Corvane::Tarnwick {

class World;

/// What a pawn fetches to open the target, or null. Only piles are worked from the saddle.
const ACraftable* EquipmentFor(const Pile& pile);
const ACraftable* EquipmentFor(const LockedShelf& shelf);
const ACraftable* EquipmentFor(const Building& building);

/// Works a target until it opens, with whatever equipment that asks for. Any number of pawns may be at it:
/// the first to see the work complete opens it, and the others, working or on their way, leave off.
template <class TTarget>
class AUnlockCommand : public AEquippedCommand {
 public:
  AUnlockCommand(Pawn& pawn, TTarget& target, const Base& base)
      : AEquippedCommand(pawn, base, EquipmentFor(target)), target(target) {}

  void OnAssign() override {
    ShowProgress();
    vacancy.emplace(target->UnlockWork());
    AEquippedCommand::OnAssign();
  }

 protected:
  virtual void ShowProgress() = 0;
  virtual Coroutine GoToWork() = 0;
  virtual Coroutine Work() = 0;
  virtual void Open() = 0;

  const Promise<WorkReceiver>& WorkClaim() const { return vacancy->Claim(); }

  Ref<TTarget> target;

 private:
  bool IsMoot() const final { return !target || target->IsOpen(); }

  Coroutine Routine() final {
    co_await FetchEquipment();
    if (!IsMoot()) co_await GoToWork();
    if (!IsMoot()) co_await Work();
    if (!IsMoot() && target->UnlockWork().IsComplete()) Open();
  }

  std::optional<Vacancy> vacancy;
};

/// Takes a pile apart, by hand, with an instrument or from the saddle, and spills what it holds.
class PileScavengeCommand : public AUnlockCommand<Pile> {
 public:
  PileScavengeCommand(Pawn& pawn, Pile& pile, World& world, const Base& base)
      : AUnlockCommand(pawn, pile, base), world(world) {}

 private:
  void ShowProgress() override { target->EnableScavengeUI(); }
  Coroutine GoToWork() override;
  Coroutine Work() override;
  void Open() override;

  Coroutine Graze();
  Coroutine Ram();

  World& world;
};

class UnlockShelfCommand : public AUnlockCommand<LockedShelf> {
 public:
  using AUnlockCommand::AUnlockCommand;

 private:
  void ShowProgress() override { target->EnableUnlockUI(); }
  Coroutine GoToWork() override { return Approach(Scatter(target->InteractionPoint()), target->Position()); }
  Coroutine Work() override;
  void Open() override { target->Unlock(); }
};

class OpenBuildingCommand : public AUnlockCommand<Building> {
 public:
  using AUnlockCommand::AUnlockCommand;

 private:
  void ShowProgress() override { target->EnableUnlockUI(); }
  Coroutine GoToWork() override { return Approach(target->InteractionPoint(), target->Position()); }
  Coroutine Work() override;
  void Open() override { target->Open(); }
};

}  // namespace Corvane::Tarnwick
