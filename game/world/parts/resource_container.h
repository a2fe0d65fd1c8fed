#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/resource_containers_save.h"

namespace Corvane::Tarnwick {

class Resource;

/// What a pile or a shelf holds. A unit is claimed (reserved, still on show), then loaned (out of view), and
/// last its loan is applied (gone). Only that last step is saved, so a restart returns the rest.
class ResourceContainer : public Component {
 public:
  class ContainerEntry {
   public:
    void Init(ResourceContainersSave::ContainerSave& containerSave);

    const UniqueID& ID() const { return id; }
    const Resource* GetResource() const { return resourceType; }
    int EditorQuantity() const { return quantity; }
    int RawCount() const { return quantity - taken; }
    int FullCount() const { return RawCount() - loaned; }
    int AvailableCount() const { return FullCount() - claimed; }

    void Claim(int count) { claimed += count; }
    void Unclaim(int count) { claimed -= count; }
    void Loan(int count);
    void ReturnLoan(int count) { loaned -= count; }
    void ApplyLoan(int count);
    void SubtractInstant(int count);

    std::string ToString() const;
    void Validate() const { CheckField(quantity >= 0, "quantity", "must not be negative"); }

   private:
    UniqueID id;
    const Resource* resourceType = nullptr;
    int quantity = 0;

    ResourceContainersSave::ContainerSave* record = nullptr;
    int taken = 0;
    int claimed = 0;
    int loaned = 0;

    FIELDS(ContainerEntry, (), (resourceType, quantity), (id));
  };

  void Init(ResourceContainersSave& save);

  const UniqueID& ID() const { return id; }
  const std::vector<ContainerEntry>& AllResources() const { return resources; }
  bool IsEmpty() const;
  int Count(const Resource* resource, bool includeClaimed) const;

  // These throw for a resource that no entry holds. Checking the quantity is up to the caller.
  void Claim(const Resource* resource, int quantity) { EntryOf(resource).Claim(quantity); }
  void Unclaim(const Resource* resource, int quantity) { EntryOf(resource).Unclaim(quantity); }
  void Loan(const Resource* resource, int quantity) { EntryOf(resource).Loan(quantity); }
  void ApplyLoan(const Resource* resource, int quantity);
  void Subtract(const Resource* resource, int quantity);

  /// Raised once, when the last unit goes.
  Event<> UnloadedEvent;

 private:
  ContainerEntry& EntryOf(const Resource* resource);
  void CheckUnloaded();

  UniqueID id;
  std::vector<ContainerEntry> resources;

  bool unloadedReported = false;

  FIELDS(ResourceContainer, (Component), (), (id, resources));
};

}  // namespace Corvane::Tarnwick
