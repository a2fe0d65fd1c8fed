/*
 * Brings the console commands and the overlay to life by asking the engine for them.
 */
#include "debug/debug_tools.h"

#include "debug/console/debug_console_commands.h"
#include "debug/overlay/overlay.h"

namespace Corvane::Tarnwick {

void StartDebugTools(Engine& engine) {
  engine.Get<DebugConsoleCommands>();
  engine.Get<Overlay>();
}

}  // namespace Corvane::Tarnwick
