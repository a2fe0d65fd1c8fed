/*
 * Enters the UI's component types in the TypeRegistry, in groups that follow the parts of the
 * interface. RegisterGameUITypes is the way in and runs every group on the same registry. A plain
 * Add enters just the type, while a chained Method also ties a text name to a member function.
 * Popups that subscribe to their own buttons in OnEnable need no such names.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/ads/advertiser.h"
#include "framework/consent/gdpr_window.h"
#include "framework/core/input/input_provider.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/localized_text.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/expedition/expedition.h"
#include "game/base/storages/storage.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/levels/level_provider.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/billboards/button_billboards.h"
#include "game/ui/billboards/contents_billboards.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/billboards/progress_billboards.h"
#include "game/ui/boosters/booster_buttons.h"
#include "game/ui/boosters/boosters_highlight_controller.h"
#include "game/ui/boosters/hide_if_no_rewarded_ads.h"
#include "game/ui/game_ui.h"
#include "game/ui/hud/counter.h"
#include "game/ui/hud/counter_controllers.h"
#include "game/ui/hud/keys_resources_panel.h"
#include "game/ui/hud/main_panel_button.h"
#include "game/ui/hud/resources_panel.h"
#include "game/ui/levels/level_windows.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/background_closer.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/ui/popups/expedition_window.h"
#include "game/ui/popups/settings_window.h"
#include "game/ui/widgets/open_url.h"
#include "game/ui/widgets/percent_bar.h"
#include "game/ui/widgets/pop_in.h"
#include "game/ui/widgets/resource_element.h"
#include "game/ui/widgets/resource_list.h"
#include "game/ui/widgets/slider.h"
#include "game/ui/windows/craft_window.h"
#include "game/ui/windows/craftable_element.h"
#include "game/ui/windows/pawn_stat_element.h"
#include "game/ui/windows/pawn_stats_window.h"

namespace Corvane::Tarnwick {
namespace {

// Of the widgets, only OpenUrl has a named method, because it holds no reference to a button and
// subscribes to nothing itself.
void RegisterWidgets(TypeRegistry& types) {
  // The name is plain text, so renaming the C++ method does not change it, and whatever looks the
  // method up by name relies on it staying the same.
  types.Add<OpenUrl>().Method("OnButtonClick", &OpenUrl::OnButtonClick);
  types.Add<PercentBar>();
  types.Add<PopIn>();
  types.Add<ResourceElement>();
  types.Add<ResourceList>();
  types.Add<Slider>();
}

// The state changes of MainPanelButton, such as SetAvailable, have no names here and are meant for
// C++ callers.
void RegisterMainScreen(TypeRegistry& types) {
  types.Add<GameUI>();
  types.Add<MainPanelButton>();
  types.Add<Counter>();
  types.Add<CommonCraftCounterController>();
  types.Add<DinoCraftCounterController>();
  types.Add<PawnStatsCounterController>();
  // ResourcesPanel instantiates its displays from a template, so the row type is registered as
  // well as the panel.
  types.Add<ResourceDisplay>();
  types.Add<ResourcesPanel>();
  types.Add<KeysResourceElement>();
  types.Add<KeysResourcesPanel>();

  types.Add<SpeedUpButton>();
  types.Add<ReinforcementButton>();
  types.Add<BoostersHighlightController>();
  types.Add<HideSpeedup>();
  types.Add<HideReinforcement>();
}

// The windows and their elements are entered by type alone, with no method to be found by name.
void RegisterWindows(TypeRegistry& types) {
  types.Add<CommonCraftWindow>();
  types.Add<DinoCraftWindow>();
  types.Add<CraftableElement>();
  types.Add<PawnStatsWindow>();
  types.Add<PawnStatElement>();
}

// The airdrop, clickable and expedition popups connect their buttons in C++. BackgroundCloser and
// SettingsWindow do not, which is why these two have named methods.
void RegisterPopups(TypeRegistry& types) {
  types.Add<AirdropPopup>();
  types.Add<BackgroundCloser>().Method("Close", &BackgroundCloser::Close);
  types.Add<ClickablePopup>();
  // This one only forwards to the two popups after it, yet all three are components and each needs
  // its own entry.
  types.Add<ExpeditionWindow>();
  types.Add<ExpeditionPopup>();
  types.Add<ExpeditionCompletedPopup>();
  // The unqualified name means the popup of the main screen, not UI::SettingsWindow. Both methods
  // return early when there is nothing to change, so repeated calls do no harm.
  types.Add<SettingsWindow>().Method("Open", &SettingsWindow::Open).Method("Close", &SettingsWindow::Close);
}

void RegisterBillboards(TypeRegistry& types) {
  types.Add<DynamicUI>();
  types.Add<AirdropBillboard>();
  types.Add<ChickenFarmBillboard>();
  types.Add<CraftProcessBillboard>();
  types.Add<ExpeditionBillboard>();
  types.Add<ExpeditionReadyBillboard>();
  types.Add<RadioStationBillboard>();
  types.Add<ResourceContainerBillboard>();
  types.Add<WorkReceiverBillboard>();
}

// ALevelEndWindow has no entry of its own; the two windows derived from it are registered instead.
void RegisterLevelWindows(TypeRegistry& types) {
  types.Add<LevelNumber>();
  types.Add<GameWindow>();
  // Given its own name because another class called SettingsWindow is registered with the popups,
  // and the two entries must stay apart.
  types.Add<UI::SettingsWindow>("LevelSettingsWindow").Method("Close", &Window::Close);
  // Close is inherited from Window. The level start hangs on the BeforeClosing override, so no
  // separate method for starting is named.
  types.Add<HomeWindow>()
      .Method("Close", &Window::Close)
      .Method("SwitchToSettings", &HomeWindow::SwitchToSettings)
      .Method("SwitchToShop", &HomeWindow::SwitchToShop);
  // StartNext, like Restart below, is named in place of Close: it fires the signal that reports
  // the result and then closes, whereas Close alone would not go through Finish.
  types.Add<LevelCompletedWindow>().Method("StartNext", &LevelCompletedWindow::StartNext);
  types.Add<LevelFailedWindow>().Method("Restart", &LevelFailedWindow::Restart);
}

}  // namespace

// A new UI component has to be added to one of these groups. The group functions sit in an unnamed
// namespace, so other sources can reach them only through here.
void RegisterGameUITypes(TypeRegistry& types) {
  RegisterWidgets(types);
  RegisterMainScreen(types);
  RegisterWindows(types);
  RegisterPopups(types);
  RegisterBillboards(types);
  RegisterLevelWindows(types);
}

}  // namespace Corvane::Tarnwick
