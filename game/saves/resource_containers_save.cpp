/*
 * Flattens the containers into rows of container, entry and quantity, and groups the rows again on
 * load. A container without entries writes no row, so it has no save after loading.
 */
#include "game/saves/resource_containers_save.h"

#include "game/saves/saved_resources.h"

namespace Corvane::Tarnwick {

ResourceContainersSave::ContainerSave* ResourceContainersSave::TryGetContainerSave(
    const std::string& containerID) {
  const auto found = containers.find(containerID);
  return found == containers.end() ? nullptr : &found->second;
}

ResourceContainersSave::ContainerSave& ResourceContainersSave::AddContainerSave(
    const std::string& containerID) {
  if (containers.contains(containerID))
    throw std::logic_error("The container " + containerID + " has a save already");
  // Creates an empty save. Adding further containers does not move it, as a map keeps its elements
  // in place.
  return containers[containerID];
}

ResourceContainersSaveData ResourceContainersSave::Serialize() const {
  ResourceContainersSaveData data;
  for (const auto& [containerID, container] : containers) {
    for (const auto& [entryID, quantity] : container.EntriesData())
      data.resources.push_back({containerID, entryID, quantity});
  }
  return data;
}

void ResourceContainersSave::Deserialize(const ResourceContainersSaveData& data, UtcTime) {
  containers.clear();
  for (const auto& [containerID, entryID, quantity] : data.resources) {
    // The first row of a container creates it, and its rows need not be adjacent: a/x, b/x, a/y
    // gives a two entries. A repeated pair throws.
    containers[containerID].AddEntry(entryID, SoundQuantity(quantity, entryID));
  }
}

}  // namespace Corvane::Tarnwick
