#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class CraftableBackpack;
class CraftableLevel;
class CraftsService;
class Resource;

/// What a pawn carries: units of one resource, stacked crosswise like logs. They are only for show, since
/// their source counts them until they are delivered. The limits follow the crafted backpack.
class Inventory : public Component {
 public:
  void Init(CraftsService& crafts) { craftsService = &crafts; }

  int ItemsCount() const { return static_cast<int>(items.size()); }
  bool IsLoaded() const { return !items.empty(); }
  bool IsFull() const { return weight >= maxWeight; }
  int MaxWeight() const { return maxWeight; }
  int MaxLootingWeight() const { return maxLootingWeight; }
  const Resource* LoadedResource() const { return loadedResource; }

  /// Throws, changing nothing, when it holds another resource. The limit is the caller's concern.
  void LoadItem(const Resource* resource, int quantity);
  void UnloadAllItems();
  /// What is loaded moves there.
  void FindInventoryRoot(Object& stackingRoot);

  Event<> LoadChangedEvent;

 private:
  void Validate() const override;
  void OnEnable() override;

  void TakeLimits(const CraftableLevel* level);
  void PlaceInStack(Object& item, int index) const;

  const CraftableBackpack* backpack = nullptr;
  int itemsPerLayer = 2;
  /// In metres, between the middles of items.
  float layerWidth = 0;
  float layerHeight = 0;

  CraftsService* craftsService = nullptr;
  int maxWeight = 0;
  int maxLootingWeight = 0;
  const Resource* loadedResource = nullptr;
  int weight = 0;
  std::vector<Ref<Object>> items;
  Ref<Object> root;

  FIELDS(Inventory, (Component), (backpack, itemsPerLayer, layerWidth, layerHeight), ());
};

}  // namespace Corvane::Tarnwick
