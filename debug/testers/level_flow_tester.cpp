/*
 * Binds each signal of the level flow to a chain of commands, written in the order of the steps.
 * Both endings lead back to SwitchingToGame, the signal that Begin fires to enter the loop.
 */
#include "debug/testers/level_flow_tester.h"

#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "framework/core/windows/window_commands.h"
#include "game/foundation/levels/level_commands.h"
#include "game/foundation/levels/level_instance_parent.h"
#include "game/foundation/levels/level_signals.h"
#include "game/ui/levels/level_windows.h"

namespace Corvane::Tarnwick {

void LevelFlowTester::InstallBindings(Container& container) {
  BindSignalToCommand<SwitchingToGame>(container)
      .To<PrepareCurrentLevelCommand>()
      .To<CreateWindow<HomeWindow>>();
  BindSignalToCommand<PrepareLevel>(container).To<WaitFrameCommand>().To<LoadLevelCommand>();
  BindSignalToCommand<SwitchToSettings>(container).To<CreateWindow<UI::SettingsWindow>>();
  BindSignalToCommand<LevelStarted>(container).To<StartLevelCommand>().To<CreateWindow<GameWindow>>();

  // The game window is closed before the wait, and the result window is created after it.
  BindSignalToCommand<LevelCompleting>(container)
      .To<CloseWindow<GameWindow>>()
      .To<WaitAfterLevelCompletingCommand>()
      .To<CreateWindow<LevelCompletedWindow>>();
  // The move to the next level must precede the signal, because SwitchingToGame starts by
  // preparing the current level. A failed level has no such move and is played again.
  BindSignalToCommand<LevelCompleted>(container)
      .To<MoveToNextLevelCommand>()
      .To<SignalWrapper<SwitchingToGame>>();

  BindSignalToCommand<LevelFailing>(container)
      .To<CloseWindow<GameWindow>>()
      .To<WaitAfterLevelFailingCommand>()
      .To<CreateWindow<LevelFailedWindow>>();
  BindSignalToCommand<LevelFailed>(container).To<SignalWrapper<SwitchingToGame>>();
}

// Init must have set the bus by now, as it is null until then.
void LevelFlowTester::Begin() { signalBus->Fire<SwitchingToGame>(); }

}  // namespace Corvane::Tarnwick
