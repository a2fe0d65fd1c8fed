/*
 * Turns a caller's choice of job into a command object that the caller then owns. `Init` comes
 * first, as it stores the world, base and settings that many of the factory methods dereference.
 * Building a command claims nothing: idle spots, loads and hunts are reserved later, in its
 * `OnAssign`, so a command may be discarded before that. The methods add the shared services,
 * while the pawn and the target come from the caller.
 */
#include "game/pawns/commands/commands_service.h"

#include "game/base/base.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/pawns/commands/camp_commands.h"
#include "game/pawns/commands/craft_commands.h"
#include "game/pawns/commands/dino_commands.h"
#include "game/pawns/commands/equipment_commands.h"
#include "game/pawns/commands/hauling_commands.h"
#include "game/pawns/commands/key_commands.h"
#include "game/pawns/commands/unlock_commands.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

// Only addresses are kept, so all three objects must outlive this service and the commands that
// hold references to them. Until this has run the pointers are null, and the methods that
// dereference them must not be called.
void CommandsService::Init(World& gameWorld, const Base& playerBase, const PawnsSettings& pawnsSettings) {
  world = &gameWorld;
  base = &playerBase;
  settings = &pawnsSettings;
}

// Leaves `closest` at its default of false, so a newcomer gets the spot that `ClaimIdleSpot`
// picks, which need not be the nearest.
AI::CommandPtr CommandsService::CreateComingCommand(Pawn& pawn) const {
  return std::make_unique<ComingCommand>(pawn, *base);
}

// With `closest` true, the nearest spot is measured from where the pawn stands at assignment, not
// at this call.
AI::CommandPtr CommandsService::CreateIdleCommand(Pawn& pawn, bool closest) const {
  return std::make_unique<IdleCommand>(pawn, *base, closest);
}

AI::CommandPtr CommandsService::CreateLeavingCommand(Pawn& pawn) const {
  return std::make_unique<LeavingCommand>(pawn, *base);
}

AI::CommandPtr CommandsService::CreateReturnEquipmentCommand(Pawn& pawn) const {
  return std::make_unique<ReturnEquipmentCommand>(pawn, *base, *settings);
}

AI::CommandPtr CommandsService::CreateStorageDeliveryCommand(Pawn& pawn, Storage& storage) const {
  return std::make_unique<StorageDeliveryCommand>(pawn, storage, *world);
}

AI::CommandPtr CommandsService::CreateLootAirdropCommand(Pawn& pawn, AirdropContainer& container,
                                                         Storage& storage) const {
  return std::make_unique<LootAirdropCommand>(pawn, container, storage);
}

AI::CommandPtr CommandsService::CreateLootExpeditionCommand(Pawn& pawn, Expedition& expedition,
                                                            Storage& storage) const {
  return std::make_unique<LootExpeditionCommand>(pawn, expedition, storage);
}

// The farm is looked up in the base at this call; the caller chooses only the storage.
AI::CommandPtr CommandsService::CreateLootChickenFarmCommand(Pawn& pawn, Storage& storage) const {
  return std::make_unique<LootChickenFarmCommand>(pawn, base->GetChickenFarm(), storage);
}

AI::CommandPtr CommandsService::CreateLootShelfCommand(Pawn& pawn, LockedShelf& shelf,
                                                       const Resource* resource) const {
  return std::make_unique<LootShelfCommand>(pawn, shelf, resource, *world);
}

AI::CommandPtr CommandsService::CreatePileScavengeCommand(Pawn& pawn, Pile& pile) const {
  return std::make_unique<PileScavengeCommand>(pawn, pile, *world, *base);
}

AI::CommandPtr CommandsService::CreateUnlockShelfCommand(Pawn& pawn, LockedShelf& shelf) const {
  return std::make_unique<UnlockShelfCommand>(pawn, shelf, *base);
}

AI::CommandPtr CommandsService::CreateOpenBuildingCommand(Pawn& pawn, Building& building) const {
  return std::make_unique<OpenBuildingCommand>(pawn, building, *base);
}

AI::CommandPtr CommandsService::CreateOpenObstacleCommand(Pawn& pawn, Obstacle& obstacle) const {
  return std::make_unique<OpenObstacleCommand>(pawn, obstacle, *base);
}

AI::CommandPtr CommandsService::CreatePickupKeyCommand(Pawn& pawn, KeyResourceContainer& container) const {
  return std::make_unique<PickupKeyCommand>(pawn, container, *base);
}

// `resource` must belong to the recipe, as `OnAssign` dereferences the entry found for it.
// `CraftPackingCommand::NextResource` gives such a one, or null when nothing can be fetched.
AI::CommandPtr CommandsService::CreateCraftPackingCommand(Pawn& pawn, const Resource* resource,
                                                          const Process& process) const {
  return std::make_unique<CraftPackingCommand>(pawn, resource, process, *base);
}

// The command keeps its own `shared_ptr`, so the process stays alive while a pawn waits on it,
// even if other holders drop theirs.
AI::CommandPtr CommandsService::CreateCraftWaitingCommand(Pawn& pawn, const Process& process) const {
  return std::make_unique<CraftWaitingCommand>(pawn, process, *base);
}

AI::CommandPtr CommandsService::CreateCraftCraftingCommand(Pawn& pawn, const Process& process) const {
  return std::make_unique<CraftCraftingCommand>(pawn, process, *base);
}

AI::CommandPtr CommandsService::CreateExpeditionCommand(Pawn& pawn, Expedition& expedition) const {
  return std::make_unique<ExpeditionCommand>(pawn, expedition);
}

AI::CommandPtr CommandsService::CreateHuntDinoCommand(Pawn& pawn, DinoHunted& dino) const {
  return std::make_unique<HuntDinoCommand>(pawn, dino);
}

AI::CommandPtr CommandsService::CreateHuntDinoFlockCommand(Pawn& pawn, DinoFlock& flock) const {
  return std::make_unique<HuntDinoFlockCommand>(pawn, flock, *base);
}

AI::CommandPtr CommandsService::CreateHarvestDinoCommand(Pawn& pawn, Raptor& raptor) const {
  return std::make_unique<HarvestDinoCommand>(pawn, raptor, *world);
}

}  // namespace Corvane::Tarnwick
