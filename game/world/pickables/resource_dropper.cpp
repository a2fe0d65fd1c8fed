/*
 * Scatters the entries once and saves that it did; `Init` must run before `Drop`, as it supplies
 * both the world and the saved flag.
 */
#include "game/world/pickables/resource_dropper.h"

#include "game/saves/environment_save.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

void ResourceDropper::Init(World& city, EnvironmentSave& save) {
  world = &city;
  hasDropped = save.IsOpenIdBool(id);
}

void ResourceDropper::Drop() {
  if (hasDropped) return;
  for (const auto& [resource, quantity] : entries)
    world->GetPickables().BurstSpawn(resource, quantity, dropCenter->Position(), dropRadius);
  hasDropped.Set(true);
}

}  // namespace Corvane::Tarnwick
