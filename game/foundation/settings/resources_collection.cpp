/*
 * Builds the lists of common and of all resources once the separate fields are loaded.
 */
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {

void ResourcesCollection::OnLoaded() {
  // Must come before the loop, which copies this list into `all`.
  commonResources = {woodResource, steelResource, foodResource, waterResource};
  // Assigning rather than appending drops earlier contents. With 2 keys and 3 tower parts, `all`
  // ends up with 1 + 4 + 2 + 3 = 10 entries.
  all = {eggResource};
  for (const auto* list : {&commonResources, &keysResources, &radioTowerResources}) {
    all.insert(all.end(), list->begin(), list->end());
  }
}

void ResourcesCollection::Validate() const {
  CheckIDsAreUnique(all, "", [this](std::string_view id) { return GetResourceByID(id); });
}

}  // namespace Corvane::Tarnwick
