#include "game/saves/saved_resources.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

const Resource* MatchResource(const ResourcesCollection& resources, const std::string& id) {
  const Resource* resource = resources.GetResourceByID(id);
  if (!resource) Log::Error("Unable to match ID and Resource, entry is skipped");
  return resource;
}

int SoundQuantity(int quantity, const std::string& id) {
  if (quantity >= 0) return quantity;
  Log::Error("Saved quantity {} of {} is negative, 0 is used", quantity, id);
  return 0;
}

}  // namespace Corvane::Tarnwick
