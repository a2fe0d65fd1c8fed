#pragma once

#include "engine/scene/engine.h"

namespace Corvane {
class Object;
}

namespace Corvane::Tarnwick {

/// Lists the game's commands with the console, and gives each game scene the command sets that carry them
/// out. Until there is such a scene, a command does nothing.
class DebugConsoleCommands {
 public:
  explicit DebugConsoleCommands(Engine& engine);

 private:
  static void AddCommandSets(Object& scene);

  Connection sceneChanges;
};

}  // namespace Corvane::Tarnwick
