/*
 * Gathers what the pawns look for in the city: loose items, open shelves and zones. `Init` has to
 * run before `GetPickables` or `Save`, which dereference the optional that it fills. Shelves that
 * are already open join the list in `Start`, later ones through `OnShelfUnlocked`, and both shelf
 * searches look at that list alone.
 */
#include "game/world/world.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scenes.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {

namespace {

bool HasFree(const Ref<LockedShelf>& shelf, const Resource* resource) {
  return shelf && shelf->GetContainer().Count(resource, /*includeClaimed=*/false) > 0;
}

}  // namespace

void World::Init(const ResourcesCollection& resources, EnvironmentSave& save) {
  pickables.emplace(*pickableHolder, homePoint->Position(), resources, save);
  // Zone indices follow the order of the children; a child without a `Zone` takes up no index.
  for (const auto& child : interactiveRoot->Children()) {
    if (Zone* zone = child->Find<Zone>()) zones.emplace_back(zone);
  }
}

void World::Start() {
  for (LockedShelf* shelf : FindAllInScenes<LockedShelf>()) {
    if (shelf->IsOpen()) OnShelfUnlocked(*shelf);
  }
}

void World::OnShelfUnlocked(LockedShelf& shelf) {
  if (std::ranges::find(openShelves, &shelf, &Ref<LockedShelf>::Get) == openShelves.end())
    openShelves.emplace_back(shelf);
}

LockedShelf* World::TryFindClosestFreeShelvedResource(const Resource* resource, Vec3 origin) const {
  LockedShelf* closest = nullptr;
  float closestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<LockedShelf>& shelf : openShelves) {
    if (!HasFree(shelf, resource)) continue;
    const float distance = SquaredDistance(origin, shelf->Position());
    if (distance >= closestDistance) continue;
    closest = shelf.Get();
    closestDistance = distance;
  }
  return closest;
}

LockedShelf* World::TryFindFreeShelvedResource(const Resource* resource) const {
  for (const Ref<LockedShelf>& shelf : openShelves) {
    if (HasFree(shelf, resource)) return shelf.Get();
  }
  return nullptr;
}

int World::GetLastOpenZoneIndex() const {
  // For open, open, shut, open, the first shut zone is at 2 and the result is 1. A shut first zone
  // gives -1, which is raised to 0.
  const auto firstShut = std::ranges::find_if_not(zones, &Zone::IsOpen);
  return std::max(static_cast<int>(firstShut - zones.begin()) - 1, 0);
}

Zone* World::GetLastOpenZone() const {
  // Index 0 can also mean that no zone is open, so the first zone is checked by itself.
  return zones.empty() || !zones.front()->IsOpen() ? nullptr : zones[GetLastOpenZoneIndex()].Get();
}

}  // namespace Corvane::Tarnwick
