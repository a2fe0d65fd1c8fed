/*
 * Decides what camp work a pawn gets: a haul for a storage, one load home, a part in a craft, or
 * an expedition. ATask asks IsDone before each Offer, so the offers use their targets without a
 * null check. Nothing here notes who was hired; each answer is drawn afresh from the sources and
 * states of that moment.
 */
#include "game/pawns/tasks/camp_tasks.h"

#include "game/base/airdrops/airdrop_container.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/commands/commands_service.h"
#include "game/pawns/commands/craft_commands.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {
namespace {

bool HasUnclaimed(const KeyedSource& source, const Resource* resource) {
  return source.Count(resource, /*includeClaimed=*/false) > 0;
}

}  // namespace

// The resource's priority is copied once, here. Below 0 it makes the task routine, which is what
// CarryHomeTask looks for.
StorageDeliveryTask::StorageDeliveryTask(const CommandsService& commands, Storage& storage, World& world,
                                         const Base& base)
    : ATask(commands, TasksPriorities::kDefault, storage.GetResource()->priority),
      storage(storage),
      base(base),
      world(world) {}

// Recipes take a little of everything, so the storage that holds least, or soon will, goes first.
int StorageDeliveryTask::Urgency() const {
  // A capacity of 50 with a deficit of 20 gives -30, and 10 with 5 gives -5, which goes first.
  // AddTask may still compare a task whose storage is gone before LateTick drops it, hence the 0.
  return storage ? storage->DeliveryDeficit() - storage->Capacity() : 0;
}

AI::CommandPtr StorageDeliveryTask::Offer(Pawn& pawn) const {
  return storage->DeliveryDeficit() > 0 ? OfferHaul(pawn) : nullptr;
}

// The first source with something unclaimed decides. Its command is returned as it is, so a null
// from there does not lead on to the next source.
AI::CommandPtr StorageDeliveryTask::OfferHaul(Pawn& pawn) const {
  const Resource* resource = storage->GetResource();

  AirdropContainer* airdrop = world.GetAirdropContainer();
  if (airdrop && HasUnclaimed(airdrop->GetContainer(), resource))
    return commands.CreateLootAirdropCommand(pawn, *airdrop, *storage);
  if (HasUnclaimed(base.GetExpedition().GetStorage(), resource))
    return commands.CreateLootExpeditionCommand(pawn, base.GetExpedition(), *storage);
  if (world.GetPickables().HasFreeOfResource(resource))
    return commands.CreateStorageDeliveryCommand(pawn, *storage);
  if (LockedShelf* shelf = world.TryFindClosestFreeShelvedResource(resource, pawn.Position()))
    return commands.CreateLootShelfCommand(pawn, *shelf, resource);
  return nullptr;
}

AI::CommandPtr FoodStorageDeliveryTask::OfferHaul(Pawn& pawn) const {
  if (HasUnclaimed(base.GetChickenFarm().GetStorage(), storage->GetResource()))
    return commands.CreateLootChickenFarmCommand(pawn, *storage);
  return StorageDeliveryTask::OfferHaul(pawn);
}

AI::CommandPtr CarryHomeTask::Offer(Pawn& pawn) const {
  if (!pawn.Brain().HasJustSpilledLoot()) return nullptr;
  // The list runs from highest to lowest, so the best routine task that has an answer wins. This
  // task's own instance priority is 0, so it is not routine and the loop cannot call itself.
  for (const auto& task : tasks.TasksList()) {
    if (!task->IsRoutine()) continue;
    if (AI::CommandPtr haul = task->TryAssignCommand(pawn)) return haul;
  }
  return nullptr;
}

bool CraftTask::IsDone() const { return process->State() == CraftState::Completed; }

// Once crafting has begun nothing more is packed. Before that, packing comes ahead of waiting, and
// a pawn with neither to do is refused.
AI::CommandPtr CraftTask::Offer(Pawn& pawn) const {
  if (process->State() == CraftState::Crafting) return commands.CreateCraftCraftingCommand(pawn, process);
  if (const Resource* resource = CraftPackingCommand::NextResource(*process, base))
    return commands.CreateCraftPackingCommand(pawn, resource, process);
  if (CraftWaitingCommand::IsWorthWaiting(*process)) return commands.CreateCraftWaitingCommand(pawn, process);
  return nullptr;
}

ExpeditionTask::ExpeditionTask(const CommandsService& commands, Expedition& expedition)
    : ATask(commands, TasksPriorities::kDefault), expedition(expedition) {}

bool ExpeditionTask::IsDone() const {
  return !expedition || expedition->State() != Expedition::EState::WaitPawn;
}

AI::CommandPtr ExpeditionTask::Offer(Pawn& pawn) const {
  if (pawn.HasProhibitions(PawnProhibitions::ExpeditionBan)) return nullptr;
  return commands.CreateExpeditionCommand(pawn, *expedition);
}

}  // namespace Corvane::Tarnwick
