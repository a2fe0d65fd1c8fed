/*
 * `ContainersInstaller` binds a type and leaves making the object to the container, while
 * `ZoneInstaller` binds components that already exist, and nothing when it finds none.
 */
#include "game/foundation/installers/world_installers.h"

#include "game/base/base.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/world/interaction/blockees.h"
#include "game/world/interaction/interaction_service.h"

namespace Corvane::Tarnwick {

void ContainersInstaller::InstallBindings(Container& container) { container.Bind<InteractionService>(); }

void ZoneInstaller::InstallBindings(Container& container) {
  for (IZoneBlocked* blockee : Owner().FindAllInChildren<IZoneBlocked>(Among::All)) {
    container.BindInstance(*blockee);
  }
}

}  // namespace Corvane::Tarnwick
