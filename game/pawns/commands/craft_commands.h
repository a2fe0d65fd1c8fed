#pragma once

#include <memory>
#include <optional>

#include "game/pawns/commands/command.h"
#include "game/pawns/reservations/claims.h"

namespace Corvane::Tarnwick {

class Base;
class CraftProcess;

/// A share in the running craft.
class ACraftCommand : public APawnCommand {
 public:
  ACraftCommand(Pawn& pawn, std::shared_ptr<CraftProcess> process, const Base& base)
      : APawnCommand(pawn), process(std::move(process)), base(base) {}

 protected:
  Coroutine GoToCraftPlace();

  std::shared_ptr<CraftProcess> process;
  const Base& base;
};

/// Brings one load of a recipe's resource. It leaves its storage in the step in which the craft gains it.
class CraftPackingCommand : public ACraftCommand {
 public:
  /// The first resource of the recipe that is still wanted and can be fetched, or null.
  static const Resource* NextResource(const CraftProcess& process, const Base& base);

  CraftPackingCommand(Pawn& pawn, const Resource* resource, std::shared_ptr<CraftProcess> process,
                      const Base& base)
      : ACraftCommand(pawn, std::move(process), base), resource(resource) {}

  void OnAssign() override;

 private:
  Coroutine Routine() override;

  Coroutine GoToSource();

  const Resource* resource;
  std::optional<Withdrawal> load;
  Reservation share;
};

/// Stands by while the last loads are on their way, and no longer: one that fails must be fetched again.
class CraftWaitingCommand : public ACraftCommand {
 public:
  static bool IsWorthWaiting(const CraftProcess& process);

  using ACraftCommand::ACraftCommand;

 private:
  bool IsMoot() const override;
  Coroutine Routine() override;
};

class CraftCraftingCommand : public ACraftCommand {
 public:
  using ACraftCommand::ACraftCommand;

 private:
  bool IsMoot() const override;
  Coroutine Routine() override;
};

}  // namespace Corvane::Tarnwick
