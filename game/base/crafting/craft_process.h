#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/saves/craft_state.h"

namespace Corvane::Tarnwick {

class CraftableLevel;

/// One level being crafted: its recipe is brought (`Packing`), then worked on (`Crafting`). Its state only
/// moves forward. Whoever may outlast it, as tasks and commands do, shares its ownership.
class CraftProcess : public Tracked {
 public:
  using CraftState = Tarnwick::CraftState;

  struct RepositoryEntry {
    bool Completed() const { return deliveredQuantity >= requestedQuantity; }
    int DeliveryLeftQuantity() const { return requestedQuantity - deliveredQuantity; }
    /// What no pawn has set out for yet.
    int DeliveryAvailableQuantity() const { return DeliveryLeftQuantity() - claimQuantity; }

    const Resource* resource = nullptr;
    int requestedQuantity = 0;
    int deliveredQuantity = 0;
    /// On its way.
    int claimQuantity = 0;
  };

  /// Past `Packing`, it begins with everything delivered. A recipe of no resources begins `Crafting`.
  CraftProcess(const CraftableLevel* level, Vec3 place, CraftState state);

  const CraftableLevel* GetCraftableLevel() const { return craftableLevel; }
  CraftState State() const { return state; }
  Vec3 Place() const { return place; }
  /// In the recipe's order.
  const std::vector<RepositoryEntry>& Repository() const { return repository; }
  /// Null for a resource that is not in the recipe.
  const RepositoryEntry* FindEntry(const Resource* resource) const;
  bool IsAllResourcesDelivered() const;
  /// From 0 to 1.
  float ProgressWork() const;

  void ClaimResource(const Resource* resource, int quantity);
  /// Gives back a claim whose load will not arrive.
  void CancelClaim(const Resource* resource, int quantity) { ClaimResource(resource, -quantity); }
  /// A claimed load has arrived.
  void ApplyLoan(const Resource* resource, int quantity);
  /// Deliveries that nobody claimed. More than was requested is logged and clamped.
  void AddResource(const Resource* resource, int quantity) { AddResources({{resource, quantity}}); }
  void AddResources(const ResourceAmounts& amounts);
  void AddWork(float amount);
  void ChangeState(CraftState newState);

  Event<> UpdateResourcesEvent;
  Event<> UpdateWorkEvent;
  Event<CraftState> UpdateCraftStateEvent;
  Event<> CompleteEvent;

 private:
  RepositoryEntry* EntryOf(const Resource* resource);

  const CraftableLevel* craftableLevel;
  Vec3 place;
  CraftState state;
  std::vector<RepositoryEntry> repository;
  float completedWork = 0;
};

}  // namespace Corvane::Tarnwick
