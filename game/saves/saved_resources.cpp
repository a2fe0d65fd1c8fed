#include "game/saves/saved_resources.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

const Resource* MatchResource(const ResourcesCollection& resources, const std::string& id) {
  const Resource* resource = resources.GetResourceByID(id);
  if (!resource) Log::Error("Unable to match ID and Resource, entry is skipped");
  return resource;
}

int SoundQuantity(int quantity, const std::string& id) {
  // Beyond any storage, and far enough from the largest int that sums of these cannot overflow.
  constexpr int kLargest = 1'000'000;
  if (quantity > kLargest) {
    Log::Error("Saved quantity {} of {} is too large, {} is used", quantity, id, kLargest);
    return kLargest;
  }
  if (quantity >= 0) return quantity;
  Log::Error("Saved quantity {} of {} is negative, 0 is used", quantity, id);
  return 0;
}

}  // namespace Corvane::Tarnwick
