#pragma once

#include "engine/scene/object.h"
#include "game/base/storages/keyed_source.h"

namespace Corvane::Tarnwick {

class ResourcesCollection;
class StoragesSave;

/// The tower parts as they lie beside the tower.
class RadioTowerStorageModel : public Component {
 public:
  struct Item {
    const Resource* resource = nullptr;
    Ref<Object> modelObject;

    FIELDS(Item, (), (resource, modelObject), ());
  };

  void SetResource(const Resource* resource, bool shown);

 private:
  std::vector<Item> items;

  FIELDS(RadioTowerStorageModel, (Component), (items), ());
};

/// Tower parts that have been brought home and not yet built in.
class RadioTowerStorage : public KeyedSource {
 public:
  void Load(const ResourcesCollection& collection, StoragesSave& save, RadioTowerStorageModel& partsModel);

  /// There is always room, so it books nothing and there is nothing to give back.
  Promise<Resource> ClaimDelivery(const Resource* resource, int quantity) const;
  void ApplyDelivery(const Promise<Resource>& delivery);

 private:
  void RefreshModel();

  Ref<RadioTowerStorageModel> model;
  Connection refreshing;
};

}  // namespace Corvane::Tarnwick
