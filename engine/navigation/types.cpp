/*
 * Adds navigation's agent, block, obstacle and surface types to the registry it is given, one call
 * for each.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_block.h"
#include "engine/navigation/nav_surface.h"

namespace Corvane {

void RegisterNavigationTypes(TypeRegistry& types) {
  types.Add<NavAgent>();
  types.Add<NavBlock>();
  types.Add<NavObstacle>();
  types.Add<NavSurface>();
}

}  // namespace Corvane
