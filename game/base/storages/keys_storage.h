#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/saves/savable.h"

namespace Corvane::Tarnwick {

class ResourcesCollection;
class StoragesSave;

/// The keys that the player holds, at most one of each. A key on loan is off the display but still held, and
/// still saved.
class KeysStorage : public Component, public ISavable {
 public:
  void Init(StoragesSave& storagesSave, const ResourcesCollection& collection);

  const std::vector<const Resource*>& KeysResources() const;
  bool IsResourceKey(const Resource* resource) const { return held.Contains(resource); }
  int GetUnclaimedQuantity(const Resource* key) const { return held.Get(key); }
  int GetDisplayQuantity(const Resource* key) const { return displayed.Get(key); }

  void Add(const Resource* key);
  void Loan(const Resource* key) { Display(key, 0); }
  void ApplyLoan(const Resource* key);
  void CancelLoan(const Resource* key) { Display(key, held.Get(key)); }

  void Save() override;

  Event<const Resource*, int> ResourceQuantityChangedEvent;
  /// Also raised for every key at the start.
  Event<const Resource*, int> DisplayResourceQuantityChangedEvent;

 private:
  void Start() override;
  void Hold(const Resource* key, int quantity);
  void Display(const Resource* key, int quantity);

  StoragesSave* save = nullptr;
  const ResourcesCollection* resourcesCollection = nullptr;
  ResourceAmounts held;
  ResourceAmounts displayed;

  FIELDS(KeysStorage, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
