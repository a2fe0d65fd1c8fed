/*
 * Declares the record and the live section for the base's stores. Live amounts are keyed by
 * resource, saved ones by identifier, and the resource collection translates between them on load.
 */
#pragma once

#include "framework/saves/saveable.h"
#include "game/saves/saved_resources.h"

namespace Corvane::Tarnwick {

struct StoragesSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Storages";

  // The order of the members matters: WriteAmounts fills them by position and ReadAmounts unpacks
  // them the same way, identifier first.
  struct Entry {
    std::string resourceID;
    int quantity = 0;

    FIELDS(Entry, (), (), (resourceID, quantity));
  };

  std::vector<Entry> resources;
  std::vector<Entry> expeditionResources;
  std::vector<Entry> radioTowerResources;
  int chickenFarmResourceQuantity = 0;

  FIELDS(StoragesSaveData, (), (),
         (resources, expeditionResources, radioTowerResources, chickenFarmResourceQuantity));
};

/// What the base holds. Storages, keys and eggs are copied in when a save is made; the three public stores
/// are changed in place.
class StoragesSave : public Saves::SaveableComponent<StoragesSaveData> {
 public:
  // Must come before Deserialize, which follows the pointer untested. The collection is not
  // copied, so it has to outlive the section.
  void Init(const ResourcesCollection& collection) { resources = &collection; }

  int GetResourceQuantity(const Resource* resource) const { return storedResources.Get(resource); }
  // Replaces the stored amount and does not add to it.
  void SetResourceQuantity(const Resource* resource, int quantity) { storedResources[resource] = quantity; }

  StoragesSaveData Serialize() const override;
  void Deserialize(const StoragesSaveData& data, UtcTime) override;

  ResourceAmounts expeditionResources;
  ResourceAmounts radioTowerResources;
  int chickenFarmResourceQuantity = 0;

 private:
  const ResourcesCollection* resources = nullptr;
  ResourceAmounts storedResources;

  FIELDS(StoragesSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
