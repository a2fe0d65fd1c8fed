/*
 * Runs the chain's commands as one coroutine for each signal, creating a command just before its
 * turn. Commands that have finished, been canceled or thrown go to `retired`, which is emptied at
 * the end of the frame.
 */
#include "framework/core/commands/sequencer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/abandonment.h"

namespace Corvane {

Sequencer::Sequencer(Container& container, Chain chain)
    : container(container), commands(std::move(chain.commands)), isVital(chain.isVital) {}

void Sequencer::Execute(FiredSignal signal) { chains.Start(RunChain(std::move(signal))); }

// Takes the signal by value, so the coroutine keeps the payload alive while a command waits.
Coroutine Sequencer::RunChain(FiredSignal signal) {
  for (size_t index = 0; index < commands.size(); ++index) {
    std::unique_ptr<Commands::ICommand> command;
    try {
      command = commands[index].create(container, {*signal.type, signal.payload.get()});
      co_await command->Execute();
    } catch (const std::exception& failure) {
      Log::Error("Error occurred while processing command for signal: {}. See next log for more details",
                 FullTypeName(*signal.type));
      // The command is null here if `create` itself threw.
      Retire({signal, std::move(command)});
      if (!isVital) throw;  // The routine's owner logs it.
      Abandonment::Current().Declare(failure);
      co_return;
    }

    // Must be read before the next line moves the command away.
    const bool isCanceled = command->IsCanceled();
    Retire({signal, std::move(command)});
    if (isCanceled) {
      WarnOfCancellation(index);
      co_return;
    }
  }
}

void Sequencer::WarnOfCancellation(size_t index) const {
  std::vector<std::string> left;
  for (size_t i = index + 1; i < commands.size(); ++i) left.push_back(FullTypeName(*commands[i].type));
  Log::Warning("Command: {} was canceled. Commands:\n{}\nwere skipped", FullTypeName(*commands[index].type),
               fmt::join(left, "\n"));
}

void Sequencer::Retire(Invocation invocation) {
  retired.push_back(std::move(invocation));
  if (cleanUp.IsConnected()) return;
  // One handler serves all that retires before it runs. It disconnects itself, so the next
  // `Retire` after that connects a new one.
  cleanUp = Engine::Current().During(Phase::EndOfFrame, [this] {
    cleanUp.Disconnect();
    retired.clear();
  });
}

}  // namespace Corvane
