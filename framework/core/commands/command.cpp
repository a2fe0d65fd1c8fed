/*
 * Suspends the chain after `Run` only when `Run` itself took the lock.
 */
#include "framework/core/commands/command.h"

namespace Corvane {

Coroutine LockableCommand::Execute() {
  Run();
  if (isExecutionLocked) co_await release;
}

}  // namespace Corvane
