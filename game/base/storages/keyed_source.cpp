/*
 * Keeps a set of resource counts in a map that belongs to the save, next to private tallies of
 * what is claimed and what is on loan. Attach must come first, since the other methods reach the
 * counts through the pointer it sets. Claims and loans touch the tallies alone, and ApplyLoan
 * takes the units out of the saved counts.
 */
#include "game/base/storages/keyed_source.h"

#include <limits>

#include "engine/core/log.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

namespace {

void LogDropped(const Resource& resource, int quantity) {
  if (quantity > 0) Log::Error("{} {} dropped: it is not kept here", quantity, resource.ResourceName());
}

}  // namespace

void KeyedSource::Attach(ResourceAmounts& saved, std::span<const Resource* const> resources) {
  contents = &saved;
  // Walks a copy, because Remove below would otherwise change the map under the loop.
  for (const auto& [resource, quantity] : ResourceAmounts(saved)) {
    if (std::ranges::count(resources, resource) > 0) continue;
    LogDropped(*resource, quantity);
    saved.Remove(resource);
  }
  // Add accepts a resource by finding its entry, so even a count of zero needs one.
  for (const Resource* resource : resources) {
    if (!saved.Contains(resource)) saved.Insert(resource, 0);
  }
}

void KeyedSource::Add(const ResourceAmounts& amounts) {
  for (const auto& [resource, quantity] : amounts) {
    // Stops at the largest int instead of overflowing: with 5 units of room left, adding 8 adds 5.
    if (int* held = contents->Find(resource)) {
      *held += std::min(quantity, std::numeric_limits<int>::max() - *held);
    } else {
      LogDropped(*resource, quantity);
    }
  }
  ResourcesChangedEvent.Raise();
  DisplayResourcesChangedEvent.Raise();
}

int KeyedSource::Count(const Resource* resource, bool includeClaimed) const {
  return contents->Get(resource) - (includeClaimed ? 0 : claimed.Get(resource));
}

bool KeyedSource::IsEmpty() const {
  return std::ranges::all_of(*contents, [](const auto& entry) { return entry.second == 0; });
}

Promise<Resource> KeyedSource::Claim(const Resource* resource, int quantity) {
  claimed[resource] += quantity;
  return {resource, quantity};
}

void KeyedSource::Loan(const Promise<Resource>& claim) {
  loaned[claim.Key()] += claim.Quantity();
  DisplayResourcesChangedEvent.Raise();
}

// With contents 5, claimed 3 and loaned 2, applying 2 leaves 3, 1 and 0. The display count is 3
// before and after, so no display event is raised.
void KeyedSource::ApplyLoan(const Promise<Resource>& claim) {
  claimed[claim.Key()] -= claim.Quantity();
  loaned[claim.Key()] -= claim.Quantity();
  (*contents)[claim.Key()] -= claim.Quantity();
  ResourcesChangedEvent.Raise();
  ResourcesDecreasedEvent.Raise();
}

void KeyedSource::CancelClaim(const Promise<Resource>& claim) { claimed[claim.Key()] -= claim.Quantity(); }

void KeyedSource::CancelLoan(const Promise<Resource>& claim) {
  CancelClaim(claim);
  loaned[claim.Key()] -= claim.Quantity();
  DisplayResourcesChangedEvent.Raise();
}

}  // namespace Corvane::Tarnwick
