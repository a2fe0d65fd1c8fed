/*
 * Shows a tower part's model while at least one unit of it is on display. Load ties the counts to
 * the save and subscribes to display changes, so loans, cancelled loans and deliveries redraw the
 * parts without further calls.
 */
#include "game/base/tower/radio_tower_storage.h"

#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

void RadioTowerStorageModel::SetResource(const Resource* resource, bool shown) {
  const auto item = std::ranges::find(items, resource, &Item::resource);
  // A part without an item in the list is passed over.
  if (item != items.end()) item->modelObject->SetActive(shown);
}

void RadioTowerStorage::Load(const ResourcesCollection& collection, StoragesSave& save,
                             RadioTowerStorageModel& partsModel) {
  Attach(save.radioTowerResources, collection.RadioTowerResources());
  model = partsModel;
  refreshing = DisplayResourcesChangedEvent.Subscribe(this, &RadioTowerStorage::RefreshModel);
  // Attaching raises no event, so the loaded counts have to be drawn here once.
  RefreshModel();
}

Promise<Resource> RadioTowerStorage::ClaimDelivery(const Resource* resource, int quantity) const {
  return {resource, quantity};
}

void RadioTowerStorage::ApplyDelivery(const Promise<Resource>& delivery) {
  Add({{delivery.Key(), delivery.Quantity()}});
}

void RadioTowerStorage::RefreshModel() {
  // Contents keeps entries at zero, so a part that has run out is visited too and gets hidden.
  for (const auto& [part, quantity] : Contents()) model->SetResource(part, DisplayCount(part) > 0);
}

}  // namespace Corvane::Tarnwick
