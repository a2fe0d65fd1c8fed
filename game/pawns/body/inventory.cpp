/*
 * Holds the carried units as model objects and stacks them under `root`, which `FindInventoryRoot`
 * must have set before anything is loaded. `items`, `loadedResource` and `weight` change together,
 * and `LoadChangedEvent` is raised once they agree. The limits are taken on enabling and again
 * when a craft completes.
 */
#include "game/pawns/body/inventory.h"

#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

// `PlaceInStack` divides by itemsPerLayer - 1, which would be zero for a single item.
void Inventory::Validate() const { CheckField(itemsPerLayer >= 2, "itemsPerLayer", "must be at least 2"); }

void Inventory::OnEnable() {
  const CraftableLevel* crafted = craftsService->GetLastCraftedLevel(backpack);
  // Until a backpack has been crafted, level 0 sets the limits.
  TakeLimits(crafted ? crafted : backpack->GetLevel(0));
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &Inventory::TakeLimits);
}

void Inventory::TakeLimits(const CraftableLevel* level) {
  // A level for which `OwnLevel` gives null leaves the limits as they were.
  if (const CraftableBackpackLevel* own = backpack->OwnLevel(level)) {
    maxWeight = own->inventoryWeight;
    maxLootingWeight = own->lootingWeight;
  }
}

void Inventory::LoadItem(const Resource* resource, int quantity) {
  if (IsLoaded() && resource != loadedResource)
    throw std::logic_error("The inventory can hold one type of resource at a time");

  loadedResource = resource;
  for (int i = 0; i < quantity; ++i) {
    Object& item = resource->modelTemplate.Instantiate(*root);
    // The item is not in `items` yet, so the count is its own index.
    PlaceInStack(item, ItemsCount());
    items.emplace_back(item);
    weight += resource->weight;
  }
  LoadChangedEvent.Raise();
}

void Inventory::UnloadAllItems() {
  for (const Ref<Object>& item : items) {
    if (item) item->Destroy();
  }
  items.clear();
  loadedResource = nullptr;
  weight = 0;
  LoadChangedEvent.Raise();
}

void Inventory::FindInventoryRoot(Object& stackingRoot) {
  root = stackingRoot;
  for (const Ref<Object>& item : items) item->SetParent(stackingRoot);
}

// Layers alternate between rows along X and along Z, centred on the root. With 3 items per layer
// and a width of 2, index 5 is in layer 1 at place 2, so it lies at (0, layerHeight, 1).
void Inventory::PlaceInStack(Object& item, int index) const {
  const int layer = index / itemsPerLayer;
  const float across = layerWidth * (static_cast<float>(index % itemsPerLayer) / (itemsPerLayer - 1) - 0.5f);
  const float height = layerHeight * layer;
  const bool isCrosswise = layer % 2 == 1;
  item.SetLocalPosition(isCrosswise ? Vec3(0, height, across) : Vec3(across, height, 0));
  // Items are modelled along X, and lie across their row.
  item.SetLocalRotation(isCrosswise ? kNoRotation : AngleAxis(90, kUp));
}

}  // namespace Corvane::Tarnwick
