#pragma once

#include "engine/core/future.h"
#include "engine/core/ref.h"
#include "engine/scene/coroutine.h"

namespace Corvane {

namespace Commands {

/// One step of a chain. It is created and injected just before it runs; its `Init` may also ask for the
/// signal that started the chain, as `const Signal&`. It runs once, and lasts, like that signal, to the end
/// of the frame in which it finishes: whatever calls it back later than that must hold a `Ref`.
class ICommand {
 public:
  virtual ~ICommand() = default;
  /// Read when `Execute` has ended; a canceled command ends its chain.
  virtual bool IsCanceled() const = 0;
  virtual Coroutine Execute() = 0;
};

}  // namespace Commands

/// A command whose work is a routine.
class Command : public Commands::ICommand, public Tracked {
 public:
  bool IsCanceled() const final { return isCanceled; }
  /// Releases no lock: a locked command that cancels must also unlock.
  void Cancel() { isCanceled = true; }

 protected:
  /// Subscriptions that end with the command.
  Connections whileAlive;

 private:
  bool isCanceled = false;
};

/// A command whose work is a plain call, `Run`, which may hold the chain until `Unlock`.
class LockableCommand : public Command {
 public:
  Coroutine Execute() final;

  /// Counts only inside `Run`.
  void Lock() { isExecutionLocked = true; }
  /// The chain goes on inside this call. It may come early, and more than once.
  void Unlock() { release.Complete(); }

 protected:
  virtual void Run() = 0;

 private:
  Future<> release;
  bool isExecutionLocked = false;
};

}  // namespace Corvane
