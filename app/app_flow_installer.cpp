/*
 * Sets up the start of the app as one signal bound to a chain of commands. Installing only
 * describes the chain; its steps wait for `StartApp`. The splash is bound in the same container as
 * the commands.
 */
#include "app/app_flow_installer.h"

#include "framework/consent/consent_flow.h"
#include "framework/consent/user_consent.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "framework/core/flow/app_signals.h"
#include "framework/core/flow/auto_splash_starter.h"
#include "framework/core/flow/initialize_modules_command.h"
#include "framework/core/flow/splash.h"
#include "framework/core/flow/switch_scene_command.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/utils/routine_provider.h"
#include "framework/saves/save_commands.h"

namespace Corvane {

void AppFlowInstaller::InstallBindings(Container& container) {
  container.Bind<Splash, ISplash>();
  // Declared ahead of the chain, which has a step for this same signal near its end.
  container.Resolve<SignalBus>().Declare<GameSceneLoaded>();

  // The order of the `To` calls is the order of the steps: the save is applied before the switch
  // to the game, and the splash hides last.
  BindSignalToCommand<StartApp>(container)
      .Vital()
      .To<Consent::TryShowGDPRCommand>()
      .To<InitializeSplashCommand>()
      .To<InitializeModulesCommand>()
      .To<Saves::StartProcessingSavesCommand>()
      .To<Saves::WaitAndApplySaveCommand>()
      .To<Saves::TryUnblockSavesCommand>()
#ifdef TARNWICK_DEBUG_TOOLS
      .To<SwitchToGameCommandDebug>()
#else
      .To<SwitchToGameCommand>()
#endif
      .To<SignalWrapper<GameSceneLoaded>>()
      .To<HideSplashCommand>();
}

}  // namespace Corvane
