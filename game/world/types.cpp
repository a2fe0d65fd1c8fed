/*
 * Adds the world's component types to the type registry, a few of them with methods or buttons
 * bound to a name. They stand in four blocks: the city with its taps and outlines, shared parts,
 * objects, and dinos. `Pickable`, which `Pickables` adds to its models in code, is not listed, and
 * neither is `WorkReceiver`, which is no component but a member of one.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/particles/particle_effect.h"
#include "framework/core/input/input_provider.h"
#include "game/analytics/analytics_events.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/dinos/raptor.h"
#include "game/world/interaction/clickable_raycaster.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/meta_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/objects/shelf.h"
#include "game/world/outlines/outline_settings.h"
#include "game/world/outlines/outliner.h"
#include "game/world/parts/block.h"
#include "game/world/parts/hide_master.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/pickables/resource_dropper.h"
#include "game/world/world.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {

void RegisterWorldTypes(TypeRegistry& types) {
  types.Add<World>();
  types.Add<Zone>();
  types.Add<ZoneBlocker>();
  types.Add<ClickableRaycaster>();
  types.Add<Outliner>();
  types.Add<OutlineSettings>();

  types.Add<BlockMaster>();
  types.Add<BlockSlave>();
  // The method is bound to a string, so renaming it in code does not change the name it is
  // registered under.
  types.Add<HideMaster>().Method("ManualUnlock", &HideMaster::ManualUnlock);
  types.Add<ResourceContainer>();
  types.Add<ResourceDropper>();
  types.Add<UnlockBehaviour>();
  types.Add<VisualsController>();

  types.Add<Building>();
  types.Add<DinoEggContainer>();
  types.Add<Dumpster>();
  types.Add<KeyResourceContainer>();
  // A label need not match its method: the first button runs `CreateTask`, the second `Unlock`.
  types.Add<LockedShelf>()
      .Button("DEBUG_CreateUnlockTask", &LockedShelf::CreateTask)
      .Button("Unlock", &LockedShelf::Unlock);
  types.Add<MetaContainer>();
  types.Add<Obstacle>();
  types.Add<Pile>();
  types.Add<RadioTowerPart>();
  types.Add<Shelf>();
  types.Add<ZoneObstacle>();

  types.Add<DinoFlock>();
  types.Add<DinoHunted>();
  types.Add<Raptor>();
}

}  // namespace Corvane::Tarnwick
