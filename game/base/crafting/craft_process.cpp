/*
 * Follows one craft from packing through crafting to completion. Deliveries fill one entry for
 * each resource of the recipe, and the one that fills the last entry starts the crafting; work
 * then adds up to the recipe's amount. Events are raised after the fields have changed, so
 * handlers read the new values.
 */
#include "game/base/crafting/craft_process.h"

#include "engine/core/log.h"
#include "game/foundation/settings/craftable.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

CraftProcess::CraftProcess(const CraftableLevel* level, Vec3 place, CraftState state)
    : craftableLevel(level), place(place), state(state) {
  for (const auto& [resource, quantity] : level->GetCraftRecipe().resources) {
    // A process that is created past packing counts its whole recipe as delivered.
    repository.push_back({.resource = resource,
                          .requestedQuantity = quantity,
                          .deliveredQuantity = state == CraftState::Packing ? 0 : quantity});
  }
  // With nothing to deliver, no delivery would ever end the packing. No event is raised for this
  // change.
  if (state == CraftState::Packing && repository.empty()) this->state = CraftState::Crafting;
}

const CraftProcess::RepositoryEntry* CraftProcess::FindEntry(const Resource* resource) const {
  const auto found = std::ranges::find(repository, resource, &RepositoryEntry::resource);
  return found == repository.end() ? nullptr : &*found;
}

CraftProcess::RepositoryEntry* CraftProcess::EntryOf(const Resource* resource) {
  // The cast shares the search with the const version; the entry belongs to this object, which is
  // not const here.
  return const_cast<RepositoryEntry*>(FindEntry(resource));
}

bool CraftProcess::IsAllResourcesDelivered() const {
  return std::ranges::all_of(repository, &RepositoryEntry::Completed);
}

float CraftProcess::ProgressWork() const {
  const auto requestedWork = static_cast<float>(craftableLevel->GetCraftRecipe().workAmount);
  // The comparison comes first so that a recipe without work gives 1 and not 0 / 0. With 30 of 120
  // done, the result is 0.25.
  return completedWork >= requestedWork ? 1 : Clamp01(completedWork / requestedWork);
}

void CraftProcess::ClaimResource(const Resource* resource, int quantity) {
  if (RepositoryEntry* entry = EntryOf(resource)) entry->claimQuantity += quantity;
}

void CraftProcess::ApplyLoan(const Resource* resource, int quantity) {
  // Moves the quantity from claimed to delivered, so that it does not count as both.
  CancelClaim(resource, quantity);
  AddResource(resource, quantity);
}

void CraftProcess::AddResources(const ResourceAmounts& amounts) {
  for (const auto& [resource, quantity] : amounts) {
    RepositoryEntry* entry = EntryOf(resource);
    if (!entry) continue;
    if (quantity > entry->DeliveryLeftQuantity()) {
      Log::Error(" {} - Resources delivered more than expected", resource->ResourceName());
    }
    // The surplus is discarded: with 2 left to deliver and 5 arriving, 2 are counted.
    entry->deliveredQuantity += std::min(quantity, entry->DeliveryLeftQuantity());
  }
  UpdateResourcesEvent.Raise();
  // The check of the state keeps later deliveries from starting the crafting again.
  if (state == CraftState::Packing && IsAllResourcesDelivered()) ChangeState(CraftState::Crafting);
}

void CraftProcess::AddWork(float amount) {
  completedWork += amount;
  UpdateWorkEvent.Raise();
  // Work after completion still raises `UpdateWorkEvent`, but completes nothing twice.
  if (state == CraftState::Completed || ProgressWork() < 1) return;
  ChangeState(CraftState::Completed);
  CompleteEvent.Raise();
}

void CraftProcess::ChangeState(CraftState newState) {
  state = newState;
  UpdateCraftStateEvent.Raise(newState);
}

}  // namespace Corvane::Tarnwick
