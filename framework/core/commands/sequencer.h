#pragma once

#include <memory>
#include <vector>

#include "engine/inject/container.h"
#include "framework/core/commands/command.h"

namespace Corvane {

struct CommandType {
  const std::type_info* type;
  std::unique_ptr<Commands::ICommand> (*create)(Container& container, const ExtraArgument& signal);
};

struct Chain {
  std::vector<CommandType> commands;
  /// The game is abandoned if one of the commands throws.
  bool isVital = false;
};

/// A copy of a signal's payload, which its chain may need long after the firing has returned.
struct FiredSignal {
  const std::type_info* type;
  std::shared_ptr<void> payload;
};

/// Runs one list of commands for each firing of a signal: one command at a time, up to the first that
/// throws or is canceled. Firings are not queued; each has its own commands, interleaved with the others'.
class Sequencer {
 public:
  Sequencer(Container& container, Chain chain);

  /// Commands that never wait have all run when this returns.
  void Execute(FiredSignal signal);

 private:
  struct Invocation {
    FiredSignal signal;
    std::unique_ptr<Commands::ICommand> command;
  };

  Coroutine RunChain(FiredSignal signal);
  void WarnOfCancellation(size_t index) const;
  void Retire(Invocation invocation);

  Container& container;
  std::vector<CommandType> commands;
  bool isVital;
  /// A command finishes inside its own call of `Unlock`, so it cannot be destroyed there and then.
  std::vector<Invocation> retired;
  Connection cleanUp;
  Routines chains;
};

}  // namespace Corvane
