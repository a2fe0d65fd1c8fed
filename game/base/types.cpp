/*
 * Adds the types of the base to the type registry, from crafting and storages to dinos,
 * expeditions and airdrops. One function does it all on the registry passed in, with a separate
 * statement for each type. Storage alone gets more than a plain entry: it carries buttons that
 * drive its counts by hand. Types that live inside another as plain members, such as the tower's
 * storage, are not listed beside their owners.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/particles/particle_effect.h"
#include "framework/ads/advertiser.h"
#include "framework/core/input/input_provider.h"
#include "framework/shop/shop.h"
#include "game/analytics/analytics_events.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airplane_passives.h"
#include "game/base/airdrops/airplane_raycaster.h"
#include "game/base/airdrops/box_drop_animation.h"
#include "game/base/airdrops/counted_visuals.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/crafting/dino_incubator.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/expedition/expedition.h"
#include "game/base/expedition/expedition_raycaster.h"
#include "game/base/farm/chicken.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/parts/beds.h"
#include "game/base/parts/gym.h"
#include "game/base/parts/idle_spots.h"
#include "game/base/parts/solar_panel.h"
#include "game/base/parts/upgradable_model.h"
#include "game/base/parts/workbench.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/storages/storage.h"
#include "game/base/storages/storage_model.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/tools/flourish.h"
#include "game/foundation/tools/sample_path.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/airdrop_container_save.h"
#include "game/saves/craft_save.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/game_ui.h"

namespace Corvane::Tarnwick {

void RegisterBaseTypes(TypeRegistry& types) {
  types.Add<Base>();
  types.Add<CraftsService>();
  types.Add<DinoIncubator>();

  // The buttons call the same methods as the game, one unit at a time. Claim, Loan and ApplyLoan
  // are meant to be pressed in that order: from 5 units, the first reserves one, the second drops
  // the display to 4 and frees the reservation, and the third drops the stored count to 4. The
  // methods do not clamp, so it is up to the user to stay between 0 and the capacity.
  types.Add<Storage>()
      .Button("DEBUG_AddItems", [](Storage& storage) { storage.Add(1); })
      .Button("DEBUG_RemoveItem", [](Storage& storage) { storage.Remove(1); })
      .Button("DEBUG_Claim", [](Storage& storage) { storage.Claim(1); })
      .Button("DEBUG_Loan", [](Storage& storage) { storage.Loan(1); })
      .Button("DEBUG_ApplyLoan", [](Storage& storage) { storage.ApplyLoan(1); });
  // A StorageModel refers to ResourceBox components and draws through them, so the two belong
  // together.
  types.Add<StorageModel>();
  types.Add<ResourceBox>();
  // Has no serialized fields; its keys and counts come from Init.
  types.Add<KeysStorage>();

  types.Add<UpgradableModel>();
  types.Add<Beds>();
  types.Add<Gym>();
  types.Add<Workbench>();
  types.Add<SolarPanel>();
  types.Add<IdleSpots>();
  types.Add<ChickenFarm>();
  types.Add<ChickenFarmBounds>();
  types.Add<Chicken>();
  types.Add<RadioTower>();
  // The model is a component with fields of its own, whereas RadioTowerStorage is a plain member
  // that RadioTower loads in its Init.
  types.Add<RadioTowerStorageModel>();

  types.Add<DinoStall>();
  types.Add<TamedIguanodon>();
  types.Add<TamedTriceratops>();
  types.Add<TamedPachycephalosaur>();
  types.Add<TamedParasaurolophus>();
  types.Add<Expedition>();
  types.Add<ExpeditionRaycaster>();

  types.Add<Airplane>();
  types.Add<AirplanePassives>();
  types.Add<AirplaneRaycaster>();
  types.Add<AirdropContainer>();
  types.Add<BoxDropAnimation>();
  types.Add<CountedVisuals>();
}

}  // namespace Corvane::Tarnwick
