/*
 * Registers the signals and classes of the level flow and sets the remote services going.
 * InstallBindings declares the signals on the bus first, then binds the level classes, and last
 * binds a starter whose constructor launches a coroutine.
 */
#include "game/foundation/installers/game_base_installer.h"

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/platform/platform.h"
#include "engine/services/remote_services.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "framework/core/flow/app_signals.h"
#include "game/foundation/levels/level_instance_parent.h"
#include "game/foundation/levels/level_provider.h"
#include "game/foundation/levels/level_signals.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {
namespace {

/// Nothing waits for the remote services, and the game goes on without them.
class EngineServicesStarter {
 public:
  EngineServicesStarter() { routines.Start(InitializeEngineServices()); }

 private:
  static Coroutine InitializeEngineServices() {
    // A std::exception from the start-up ends here as a log entry and goes no further than this
    // coroutine.
    try {
      co_await Platform::Current().RemoteServices().Initialize("production");
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
    }
  }

  // A member, so that it outlives the constructor that starts a coroutine on it.
  Routines routines;
};

void DeclareLevelSignals(SignalBus& bus) {
  bus.Declare<PrepareLevel>();
  bus.Declare<LevelReadyToStart>();
  bus.Declare<LevelStarted>();
  // Completing, failing and restarting share ILevelEnding as their second type, while completed
  // and failed share ILevelEnded. Restarting has no ended counterpart. Both shared types are also
  // declared by themselves at the end of the list.
  bus.Declare<LevelCompleting, ILevelEnding>();
  bus.Declare<LevelCompleted, ILevelEnded>();
  bus.Declare<LevelFailing, ILevelEnding>();
  bus.Declare<LevelFailed, ILevelEnded>();
  bus.Declare<LevelRestarting, ILevelEnding>();
  bus.Declare<SwitchingToHome>();
  bus.Declare<SwitchingToGame>();
  bus.Declare<SwitchToSettings>();
  bus.Declare<SkippingHome>();
  bus.Declare<ILevelEnding>();
  bus.Declare<ILevelEnded>();
}

void DeclareRewardSignals(SignalBus& bus) {
  bus.Declare<RewardSkinSignal>();
  bus.Declare<RewardSkinsRecoverySignal>();
  bus.Declare<RewardSuppliesSignal>();
  bus.Declare<RewardAdSuppliesSignal>();
  bus.Declare<RewardReinforcementSignal>();
  bus.Declare<RewardSpeedupSignal>();
  bus.Declare<ExpeditionMultiplySignal>();
}

}  // namespace

void GameBaseInstaller::InstallBindings(Container& container) {
  // The bus is resolved while bindings are still being installed, so it must have been bound
  // before this installer runs.
  DeclareLevelSignals(container.Resolve<SignalBus>());
  DeclareRewardSignals(container.Resolve<SignalBus>());

  container.Bind<LevelAreaFactory>();
  BindProvider<LevelInstanceParent>(container);
  container.Bind<TemplateLevelBuilder, ILevelBuilder>();
  container.Bind<LevelProvider, ILevelProvider>();

  BindSignalToCommand<GameSceneLoaded>(container).To<SignalWrapper<SwitchingToHome>>();
  // The class is local to this file, so no code elsewhere can ask for it by name; NonLazy() has it
  // created without a request, and its constructor does the rest.
  container.Bind<EngineServicesStarter>().NonLazy();
}

}  // namespace Corvane::Tarnwick
