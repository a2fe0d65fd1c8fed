/*
 * Enters the framework's own components, assets and state machine parts in the registry passed by
 * the caller. The single function runs straight through with one call for each type, grouped by
 * area: flow, windows, input, localization and state machines. It keeps no state. Two of the
 * entries also register a member function under a text name.
 */
#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/flow/app_root.h"
#include "framework/core/flow/splash.h"
#include "framework/core/flow/turn_off_on_scene_change.h"
#include "framework/core/input/custom_input_settings.h"
#include "framework/core/input/input_action_asset.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/language_switch.h"
#include "framework/core/localization/localization_settings.h"
#include "framework/core/localization/localized_text.h"
#include "framework/core/tools/state_machine.h"
#include "framework/core/windows/faders.h"
#include "framework/core/windows/ui_background.h"
#include "framework/core/windows/ui_root.h"

namespace Corvane {

void RegisterFrameworkCoreTypes(TypeRegistry& types) {
  types.Add<AppRoot>();
  types.Add<StartSceneLoader>();
  types.Add<SplashView>();
  types.Add<TurnOffOnSceneChange>();

  types.Add<UIRoot>();
  types.Add<UIBackground>();
  // `UIFader` is abstract, so the concrete faders are entered in its place. A new fader needs its
  // own line here.
  types.Add<DefaultFader>();
  types.Add<BottomUpFader>();
  types.Add<BumpFader>();

  types.Add<CustomInputSettings>();
  types.Add<InputActionAsset>();

  types.Add<LocalizationSettings>();
  types.Add<LocalizedText>();
  types.Add<LocalizationItemView>();
  // The text is separate from the C++ name: renaming the method does not change what it is
  // registered as.
  types.Add<LocalizationSwitchPanel>().Method("Close", &LocalizationSwitchPanel::Close);
  types.Add<OpenLocalizationSwitchButton>();

  types.Add<StateMachines::StateMachine>().Method("Initialize", &StateMachines::StateMachine::Initialize);
  types.Add<StateMachines::State>();
  types.Add<StateMachines::Transition>();
  types.Add<StateMachines::TrueRule>();
  types.Add<StateMachines::NoRule>();
  types.Add<StateMachines::AndRule>();
  types.Add<StateMachines::OrRule>();
  types.Add<StateMachines::DelayRule>();
}

}  // namespace Corvane
