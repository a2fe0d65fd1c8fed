/*
 * Declares a factory for pawn commands, so callers can depend on `ICommand` and not on the
 * concrete classes. `Init` hands over the shared world, base and settings, which the factory
 * methods then combine with a pawn and its target. Returned pointers own their commands, and
 * nothing is reserved until `OnAssign` runs.
 */
#pragma once

#include <memory>

#include "game/pawns/commands/command.h"

namespace Corvane::Tarnwick {

// Names are enough here, since these types appear only behind references, pointers and
// `shared_ptr`; the full definitions are needed where the commands are built.
class AirdropContainer;
class Base;
class Building;
class CraftProcess;
class DinoFlock;
class DinoHunted;
class Expedition;
class KeyResourceContainer;
class LockedShelf;
class Obstacle;
class PawnsSettings;
class Pile;
class Raptor;
class Resource;
class Storage;
class World;

/// Makes every command, with the services it needs.
class CommandsService {
 public:
  using Process = std::shared_ptr<CraftProcess>;

  void Init(World& gameWorld, const Base& playerBase, const PawnsSettings& pawnsSettings);

  AI::CommandPtr CreateComingCommand(Pawn& pawn) const;
  AI::CommandPtr CreateIdleCommand(Pawn& pawn, bool closest) const;
  AI::CommandPtr CreateLeavingCommand(Pawn& pawn) const;
  AI::CommandPtr CreateReturnEquipmentCommand(Pawn& pawn) const;

  AI::CommandPtr CreateStorageDeliveryCommand(Pawn& pawn, Storage& storage) const;
  AI::CommandPtr CreateLootAirdropCommand(Pawn& pawn, AirdropContainer& container, Storage& storage) const;
  AI::CommandPtr CreateLootExpeditionCommand(Pawn& pawn, Expedition& expedition, Storage& storage) const;
  AI::CommandPtr CreateLootChickenFarmCommand(Pawn& pawn, Storage& storage) const;
  AI::CommandPtr CreateLootShelfCommand(Pawn& pawn, LockedShelf& shelf, const Resource* resource) const;

  AI::CommandPtr CreatePileScavengeCommand(Pawn& pawn, Pile& pile) const;
  AI::CommandPtr CreateUnlockShelfCommand(Pawn& pawn, LockedShelf& shelf) const;
  AI::CommandPtr CreateOpenBuildingCommand(Pawn& pawn, Building& building) const;
  AI::CommandPtr CreateOpenObstacleCommand(Pawn& pawn, Obstacle& obstacle) const;
  AI::CommandPtr CreatePickupKeyCommand(Pawn& pawn, KeyResourceContainer& container) const;

  // The process comes as a reference to a `shared_ptr`, of which the command takes a copy and so
  // shares ownership.
  AI::CommandPtr CreateCraftPackingCommand(Pawn& pawn, const Resource* resource,
                                           const Process& process) const;
  AI::CommandPtr CreateCraftWaitingCommand(Pawn& pawn, const Process& process) const;
  AI::CommandPtr CreateCraftCraftingCommand(Pawn& pawn, const Process& process) const;

  AI::CommandPtr CreateExpeditionCommand(Pawn& pawn, Expedition& expedition) const;
  AI::CommandPtr CreateHuntDinoCommand(Pawn& pawn, DinoHunted& dino) const;
  AI::CommandPtr CreateHuntDinoFlockCommand(Pawn& pawn, DinoFlock& flock) const;
  AI::CommandPtr CreateHarvestDinoCommand(Pawn& pawn, Raptor& raptor) const;

 private:
  // Not owned, and null until `Init`. The `const` methods can still hand out a mutable world,
  // because their constness covers the pointer and not what it points to.
  World* world = nullptr;
  const Base* base = nullptr;
  const PawnsSettings* settings = nullptr;
};

}  // namespace Corvane::Tarnwick
