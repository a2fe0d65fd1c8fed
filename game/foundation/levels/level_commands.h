/*
 * Steps for command chains that take a level from preparation to its end.
 * `PrepareCurrentLevelCommand` waits for the signal that `LoadLevelCommand` fires, so the two must
 * not stand in the same chain. The others mark a place, move the provider on, or wait. `Init`
 * keeps pointers to the services it is given, so these must outlive the command.
 */
#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/core/commands/command.h"
#include "game/foundation/levels/level_instance_parent.h"
#include "game/foundation/levels/level_provider.h"
#include "game/foundation/levels/level_signals.h"

namespace Corvane::Tarnwick {

/// Fires `PrepareLevel`, and holds its chain until `LevelReadyToStart`.
class PrepareCurrentLevelCommand : public LockableCommand {
 public:
  void Init(const ILevelProvider& provider, SignalBus& bus);

 private:
  void Run() override;

  const ILevelProvider* levelProvider = nullptr;
  SignalBus* signalBus = nullptr;
};

/// For the chain of `PrepareLevel`: creates the level's area and fires `LevelReadyToStart`.
class LoadLevelCommand : public LockableCommand {
 public:
  void Init(const PrepareLevel& signal, IProvider<LevelInstanceParent>& provider, SignalBus& bus);

 private:
  void Run() override;

  // A copy, so the command does not need the signal after `Init`.
  Level level;
  IProvider<LevelInstanceParent>* instanceParent = nullptr;
  SignalBus* signalBus = nullptr;
};

/// Marks the place in a chain where play begins. An area needs no word to start.
class StartLevelCommand : public LockableCommand {
  void Run() override {}
};

// The provider holds the new level once `Run` returns, so a `PrepareCurrentLevelCommand` that runs
// later sends out that one.
class MoveToNextLevelCommand : public LockableCommand {
 public:
  void Init(ILevelProvider& provider) { levelProvider = &provider; }

 private:
  void Run() override { levelProvider->MoveToNext(); }

  ILevelProvider* levelProvider = nullptr;
};

// The derived class picks the delay. It is read when `Execute` runs, not in `Init`.
class WaitAfterLevelEndingCommand : public Command {
 public:
  void Init(const LevelDelays& delays) { levelDelays = &delays; }
  Coroutine Execute() override { co_await WaitSeconds(Seconds(*levelDelays)); }

 private:
  virtual float Seconds(const LevelDelays& delays) const = 0;

  const LevelDelays* levelDelays = nullptr;
};

class WaitAfterLevelCompletingCommand : public WaitAfterLevelEndingCommand {
  float Seconds(const LevelDelays& delays) const override { return delays.complete; }
};

class WaitAfterLevelFailingCommand : public WaitAfterLevelEndingCommand {
  float Seconds(const LevelDelays& delays) const override { return delays.fail; }
};

class WaitFrameCommand : public Command {
 public:
  Coroutine Execute() override { co_await WaitFrame(); }
};

}  // namespace Corvane::Tarnwick
