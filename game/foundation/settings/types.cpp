/*
 * Registers the concrete settings types with the type registry, group by group. AddAll takes a
 * list of types and adds each without an explicit name, while the pawn skin is added by itself
 * under a name of its own. Shared abstract bases such as ACraftableDino are not listed, only the
 * classes derived from them.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/economy/items/game_items.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/foundation/settings/analytics_map.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/comics_settings.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/foundation/settings/interstitials.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {
namespace {

// The fold over the comma operator calls Add once for each type, from left to right.
template <class... Types>
void AddAll(TypeRegistry& types) {
  (types.Add<Types>(), ...);
}

}  // namespace

void RegisterSettingsTypes(TypeRegistry& types) {
  AddAll<UniqueIDAsset, Resource, ResourcesCollection>(types);

  // CraftableLevel is registered itself because some craftables, such as the solar panel and the
  // axe, use it directly as their level type.
  AddAll<CraftSettings, CraftList, CraftableLevel>(types);
  AddAll<CraftableBeds, CraftableBedsLevel, CraftableChickenFarm, CraftableChickenFarmLevel, CraftableGym,
         CraftableGymLevel, CraftableStorage, CraftableStorageLevel, CraftableWorkbench,
         CraftableWorkbenchLevel, CraftableDinoStall, CraftableRadioTower, CraftableSolarPanel,
         CraftableScrap>(types);
  AddAll<CraftableAxe, CraftableCrowbar, CraftableShovel, CraftableSpear, CraftableBackpack,
         CraftableBackpackLevel>(types);
  // The four species share one level type, so it is listed once.
  AddAll<CraftableIguanodon, CraftablePachycephalosaur, CraftableParasaurolophus, CraftableTriceratops,
         CommonCraftableDinoLevel>(types);

  // "PawnSkin" alone is the component on a skin's template.
  types.Add<Settings::PawnSkin>("Settings.PawnSkin");
  AddAll<PawnSkins, PawnsSettings, PawnsStatsSettings>(types);
  // Each stat has its own class even where it adds no fields, so each needs its own entry.
  AddAll<MoveStat, CraftingStat, LootingStat, AxeUsageStat, ScrapUsageStat, ShovelUsageStat, SpearUsageStat>(
      types);

  AddAll<ComicsSettings, ComicSetup, ComicPageSetup>(types);
  AddAll<AirdropSettings, AnalyticsMap, ChickenFarmSettings, ExpeditionSettings, Interstitials>(types);
}

}  // namespace Corvane::Tarnwick
