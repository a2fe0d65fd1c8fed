/*
 * Tracks how much of each resource has left a container and keeps the taken amounts in the save. A
 * portion goes from claimed to loaned to taken; Subtract skips the first two stages. Both ways of
 * taking end in CheckUnloaded, which announces that the container has run empty.
 */
#include "game/world/parts/resource_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

using Entry = ResourceContainer::ContainerEntry;

void Entry::Init(ResourceContainersSave::ContainerSave& containerSave) {
  // The entry keeps this pointer and writes through it later, so the record must outlive the entry
  // and stay at its address.
  record = &containerSave;
  if (!record->HasEntry(id.Value())) return;

  const int saved = record->GetEntryQuantity(id.Value());
  // Guards against a save that disagrees with the configured quantity: with 5 in the entry, a
  // saved 8 becomes 5 and a saved -2 becomes 0, and the corrected value is written back.
  taken = std::clamp(saved, 0, quantity);
  if (taken == saved) return;
  Log::Error("The save took {} from container entry {}, which held {}", saved, id.Value(), quantity);
  record->SetEntryQuantity(id.Value(), taken);
}

void Entry::Loan(int count) {
  // Expects an earlier claim of at least this size. Claimed 3 and loaned 0 become 1 and 2 for a
  // count of 2; the save is untouched until ApplyLoan.
  claimed -= count;
  loaned += count;
}

void Entry::ApplyLoan(int count) {
  loaned -= count;
  SubtractInstant(count);
}

void Entry::SubtractInstant(int count) {
  taken += count;
  record->SetEntryQuantity(id.Value(), taken);
}

std::string Entry::ToString() const {
  return fmt::format(
      "(ResourceContainer.ContainerEntry) Resource: {}, RawCount: {}, FullCount: {}, AvailableCount: {}",
      resourceType->ResourceName(), RawCount(), FullCount(), AvailableCount());
}

void ResourceContainer::Init(ResourceContainersSave& save) {
  auto* record = save.TryGetContainerSave(id.Value());
  if (!record) record = &save.AddContainerSave(id.Value());
  for (Entry& entry : resources) entry.Init(*record);
}

bool ResourceContainer::IsEmpty() const {
  return std::ranges::all_of(resources, [](const Entry& entry) { return entry.RawCount() == 0; });
}

int ResourceContainer::Count(const Resource* resource, bool includeClaimed) const {
  // The first entry with the resource answers for it, here and in EntryOf, so a resource belongs
  // in one entry only.
  const auto entry = std::ranges::find(resources, resource, &Entry::GetResource);
  if (entry == resources.end()) return 0;
  return includeClaimed ? entry->FullCount() : entry->AvailableCount();
}

void ResourceContainer::ApplyLoan(const Resource* resource, int quantity) {
  EntryOf(resource).ApplyLoan(quantity);
  CheckUnloaded();
}

void ResourceContainer::Subtract(const Resource* resource, int quantity) {
  EntryOf(resource).SubtractInstant(quantity);
  CheckUnloaded();
}

Entry& ResourceContainer::EntryOf(const Resource* resource) {
  const auto entry = std::ranges::find(resources, resource, &Entry::GetResource);
  // Count answers 0 for a resource that is not listed, but taking one is an error and throws.
  if (entry == resources.end())
    throw std::invalid_argument("The container holds no " + resource->ResourceName());
  return *entry;
}

void ResourceContainer::CheckUnloaded() {
  // The emptiness test comes first, so the flag is not used up while something is left; the
  // exchange then keeps later calls from raising the event again.
  if (IsEmpty() && !std::exchange(unloadedReported, true)) UnloadedEvent.Raise();
}

}  // namespace Corvane::Tarnwick
