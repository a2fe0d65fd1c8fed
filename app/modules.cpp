/*
 * Fills the app container by putting the installers of the framework and of the game into one list
 * and then installing that list. The installers are only collected at first; the container is
 * handed over in the last step. A new module takes effect by gaining a line here, and its place in
 * the list decides when its bindings are made.
 */
#include "app/modules.h"

#include "app/app_flow_installer.h"
#include "framework/ads/ads_installers.h"
#include "framework/analytics/analytics_installers.h"
#include "framework/consent/gdpr_installer.h"
#include "framework/core/flow/core_installer.h"
#include "framework/core/input/input_installer.h"
#include "framework/core/localization/localization_installer.h"
#include "framework/core/modules/configs_installer.h"
#include "framework/core/modules/module_list.h"
#include "framework/core/utils/utils_installer.h"
#include "framework/core/windows/ui_installer.h"
#include "framework/lootbox/loot_box_installer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/saves_installer.h"
#include "framework/shop/shop_installer.h"
#include "game/analytics/game_analytic_events_router.h"
#include "game/economy/loot_boxes/loot_box_installer.h"
#include "game/economy/tarnwick_shop_installer.h"
#include "game/foundation/installers/game_base_installer.h"
#include "game/foundation/installers/tarnwick_installer.h"

namespace Corvane {

// The order matters: services are initialised, and chains hear their signals, in the order they were bound.
void AppInstaller::InstallBindings(Container& container) {
  ModuleList modules;
  modules.Add<Tarnwick::GameBaseInstaller>();
  modules.Add<InputInstaller>();
  modules.Add<Saves::SavesInstaller>();
  modules.Add<Tarnwick::TarnwickShopInstaller>();
  modules.Add<LocalizationInstaller>();
  modules.Add<Shops::ShopInstaller>();
  modules.Add<UIInstaller>();
  modules.Add<Ads::MediationAdsInstaller>();
  // This and `LootBoxes::LootBoxInstaller` further down are two classes with one short name, so
  // the namespace is what tells them apart.
  modules.Add<Tarnwick::LootBoxInstaller>();
  modules.Add<Consent::GDPRInstaller>();
  modules.Add<AppFlowInstaller>();
  modules.Add<CoreInstaller>();
  modules.Add<LootBoxes::LootBoxInstaller>();
  modules.Add<Tarnwick::GameAnalyticsInstaller>();
  modules.Add<Ads::FakeAdsInstaller>();
  modules.Add<Analytics::AnalyticsInstaller>();
  modules.Add<UtilsInstaller>();
  modules.Add<Analytics::EventAnalyticsInstaller>();
  modules.Add<Analytics::AttributionAnalyticsInstaller>();
  modules.Add<Analytics::DebugAnalyticsInstaller>();
  modules.Add<ConfigsInstaller>();
  modules.Add<Tarnwick::TarnwickInstaller>();
  modules.Add<Ads::AdsInstaller>();
  // The only call that is given the container, so a module has to be added above it to be
  // installed.
  modules.Install(container);
}

}  // namespace Corvane
