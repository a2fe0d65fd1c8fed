/*
 * Counts the resources in a container, a crate, an expedition or a farm storage and shows them as
 * rows. Each `Initialize` stores its source and names the resources to watch; the shared late
 * update then asks `CountOf` for each row and hides those at zero. The container's billboard
 * closes through `IsFinished`, the farm's through a storage event.
 */
#include "game/ui/billboards/contents_billboards.h"

#include "game/base/base.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm_storage.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/ui/widgets/resource_element.h"
#include "game/ui/widgets/resource_list.h"
#include "game/world/parts/resource_container.h"

namespace Corvane::Tarnwick {

// The returned row is not needed; the call puts the resource among the rows that `LateUpdate`
// walks.
void AContentsBillboard::Watch(const Resource& resource) { resources->RowOf(resource); }

void AContentsBillboard::LateUpdate() {
  // Comes before the counting, since `CountOf` may dereference a source that is no longer set.
  if (IsFinished()) return Close();

  bool hasAny = false;
  for (const auto& [resource, row] : resources->GetRows()) {
    const int count = CountOf(resource);
    row->Owner().SetActive(count > 0);
    row->UpdateResource(count);
    hasAny = hasAny || count > 0;
  }
  resources->Owner().SetActive(hasAny);
}

void ResourceContainerBillboard::Initialize(ResourceContainer& shownContainer) {
  container = shownContainer;
  for (const auto& entry : container->AllResources()) Watch(*entry.GetResource());
}

int ResourceContainerBillboard::CountOf(const Resource* resource) const {
  int count = 0;
  for (const auto& entry : container->AllResources()) {
    // Several entries may hold the same resource, so they are summed: 2 and 3 show as 5.
    if (entry.GetResource() == resource) count += entry.FullCount();
  }
  return count;
}

// An unset container counts as finished, so `Initialize` has to run before the first late update
// or the card closes.
bool ResourceContainerBillboard::IsFinished() const { return !container || container->IsEmpty(); }

void AirdropBillboard::Initialize(const Base& base, const KeyedSource& shownCrate) {
  crate = &shownCrate;
  // Rows follow the base's storages, not the crate: a resource that no storage holds gets no row.
  for (const Ref<Storage>& storage : base.Storages()) Watch(*storage->GetResource());
}

int AirdropBillboard::CountOf(const Resource* resource) const { return crate->DisplayCount(resource); }

void ExpeditionBillboard::Initialize(const ExpeditionSettings& settings, Expedition& shownExpedition) {
  expedition = shownExpedition;
  for (const Resource* resource : settings.gainResources) Watch(*resource);
}

int ExpeditionBillboard::CountOf(const Resource* resource) const {
  return expedition->GetStorage().DisplayCount(resource);
}

void ChickenFarmBillboard::Initialize(const ChickenFarmSettings& settings,
                                      const ChickenFarmStorage& storage) {
  farmStorage = &storage;
  Watch(*settings.resource);
  whileEnabled += storage.DisplayResourcesChangedEvent.Subscribe([this] {
    // Checked only on a change, so a card opened on an empty storage stays, without rows, until
    // the event comes.
    if (farmStorage->DisplayCount() == 0) Close();
  });
}

// The argument can be ignored because only one resource is watched.
int ChickenFarmBillboard::CountOf(const Resource*) const { return farmStorage->DisplayCount(); }

}  // namespace Corvane::Tarnwick
