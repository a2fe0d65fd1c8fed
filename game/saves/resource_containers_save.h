#pragma once

#include <map>

#include "framework/saves/saveable.h"
#include "game/foundation/tools/ordered_map.h"

namespace Corvane::Tarnwick {

struct ResourceContainersSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "ResourceContainers";

  struct Entry {
    std::string containerID;
    std::string entryID;
    int quantity = 0;

    FIELDS(Entry, (), (), (containerID, entryID, quantity));
  };

  std::vector<Entry> resources;

  FIELDS(ResourceContainersSaveData, (), (), (resources));
};

/// How much has been taken out of each entry of the world's containers. They change it in place.
class ResourceContainersSave : public Saves::SaveableComponent<ResourceContainersSaveData> {
 public:
  /// Stays at its address until a save is loaded. Only its container knows whether a quantity is too large.
  class ContainerSave {
   public:
    /// Throws when the entry is there already.
    void AddEntry(const std::string& id, int value) { entriesData.Insert(id, value); }
    bool HasEntry(const std::string& id) const { return entriesData.Contains(id); }
    int GetEntryQuantity(const std::string& id) const { return entriesData.Get(id); }
    void SetEntryQuantity(const std::string& id, int value) { entriesData[id] = value; }
    const OrderedMap<std::string, int>& EntriesData() const { return entriesData; }

   private:
    OrderedMap<std::string, int> entriesData;
  };

  /// Null when the container has none.
  ContainerSave* TryGetContainerSave(const std::string& containerID);
  /// Throws when the container has one already.
  ContainerSave& AddContainerSave(const std::string& containerID);

  ResourceContainersSaveData Serialize() const override;
  void Deserialize(const ResourceContainersSaveData& data, UtcTime) override;

 private:
  std::map<std::string, ContainerSave> containers;
};

}  // namespace Corvane::Tarnwick
