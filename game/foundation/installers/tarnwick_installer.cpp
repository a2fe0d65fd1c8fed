/*
 * Fills the container for the game module: first the signals, then settings, save sections and
 * services, and at the end a converter for saves. `InstallBindings` runs the helpers in turn, and
 * its last step depends on an earlier one, as it resolves `PawnsSettings`. Before it runs, the
 * container must be able to resolve a `SignalBus`, and `Init` must have stored the converter that
 * the last step uses.
 */
#include "game/foundation/installers/tarnwick_installer.h"

#include "engine/inject/signal_bus.h"
#include "framework/core/binding/settings_binding.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/performance_evaluator.h"
#include "game/economy/items/reinstall_events_interceptor.h"
#include "game/economy/items/shop_settings.h"
#include "game/foundation/animation/animator_callbacks.h"
#include "game/foundation/cameras/game_cameras_service.h"
#include "game/foundation/levels/time_counters.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/foundation/settings/analytics_map.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/comics_settings.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/foundation/settings/interstitials.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/foundation/signals.h"
#include "game/pawns/body/pawn_animation_settings.h"
#include "game/saves/game_saves.h"
#include "game/saves/tutorial_save_dropper.h"
#include "game/world/outlines/outline_settings.h"

namespace Corvane::Tarnwick {
namespace {

void DeclareSignals(SignalBus& bus) {
  bus.Declare<CraftCompleted>();
  bus.Declare<ZoneUnlocked>();
  bus.Declare<PawnStatUpgraded>();
  bus.Declare<ExpeditionRewardClaimed>();
  bus.Declare<SpeedUpEnd>();
  bus.Declare<ReinforcementLeft>();
  bus.Declare<TutorialNodeFinished>();
  bus.Declare<TooltipPressed>();
}

// All of these are given the same folder, `kGameSettingsRootPath`.
void BindSettings(Container& container, std::string_view folder) {
  FromResourceSettings<PawnsSettings>(container, folder);
  FromResourceSettings<PawnsStatsSettings>(container, folder);
  FromResourceSettings<PawnAnimationSettings>(container, folder);
  FromResourceSettings<CraftSettings>(container, folder);
  FromResourceSettings<ResourcesCollection>(container, folder);
  FromResourceSettings<OutlineSettings>(container, folder);
  FromResourceSettings<AirdropSettings>(container, folder);
  FromResourceSettings<ComicsSettings>(container, folder);
  FromResourceSettings<ShopItems>(container, folder);
  FromResourceSettings<ShopElementSettings>(container, folder);
  FromResourceSettings<ExpeditionSettings>(container, folder);
  FromResourceSettings<AnalyticsMap>(container, folder);
  FromResourceSettings<ChickenFarmSettings>(container, folder);
  FromResourceSettings<Interstitials>(container, folder);
}

void BindServices(Container& container) {
  // Transient, so that each request gets a counter of its own. `TimeCounterService` takes two: if
  // they were one object, the restart at `LevelStarted` would set the total back to 0 as well.
  container.Bind<TimeCounter, ITimeCounter>().Transient();
  container.Bind<TimeCounterService, ITimeCounterService>();
  BindProvider<GameCamerasService>(container);
  container.Bind<AnimatorCallbacksService>();
  container.Bind<AnalyticsEvents>();
  container.Bind<PerformanceEvaluator>();
  // Nothing here asks for it, so it is bound to be made without waiting for a request.
  container.Bind<ReinstallEventsInterceptor>().NonLazy();
}

}  // namespace

void TarnwickInstaller::InstallBindings(Container& container) {
  DeclareSignals(container.Resolve<SignalBus>());
  BindSettings(container, kGameSettingsRootPath);
  BindSaveSections(container);
  BindServices(container);
  // Stands after `BindSettings` because `PawnsSettings` is resolved right here, not when the
  // dropper is first used. The converter takes ownership of the dropper.
  saveConverter->AddConverter(std::make_unique<TutorialSaveDropper>(container.Resolve<PawnsSettings>()));
}

}  // namespace Corvane::Tarnwick
