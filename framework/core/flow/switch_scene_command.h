#pragma once

#include <string>

#include "framework/core/commands/command.h"
#include "framework/core/flow/scene_names.h"

namespace Corvane {

class IRoutineProvider;

/// Unloads every scene but the start scene, then loads `Scene` and makes it the active one. A load that
/// fails leaves no scene to play, so it abandons the game.
class SwitchSceneCommand : public LockableCommand {
 public:
  void Init(IRoutineProvider& provider) { routineProvider = &provider; }

 protected:
  virtual std::string Scene() const = 0;
  /// Whether the chain waits for the switch.
  virtual bool BlockExecution() const { return true; }

 private:
  void Run() override;

  IRoutineProvider* routineProvider = nullptr;
};

class SwitchToGameCommand : public SwitchSceneCommand {
 private:
  std::string Scene() const override { return SceneNames::kGame; }
};

}  // namespace Corvane
