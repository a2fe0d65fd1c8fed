#pragma once

#include <optional>

#include "framework/core/flow/switch_scene_command.h"

namespace Corvane {

/// Lets a tool that has some other scene open go through the start scene and come back. The game itself
/// makes no such request.
class AutoSplashStarter {
 public:
  static void RequestSwitchBack(std::string scene) { lastScenePath = std::move(scene); }
  /// The scene that was asked for, once.
  static std::optional<std::string> TrySwitchBack() { return std::exchange(lastScenePath, std::nullopt); }

 private:
  static inline std::optional<std::string> lastScenePath;
};

class SwitchToGameCommandDebug : public SwitchSceneCommand {
 private:
  std::string Scene() const override {
    return AutoSplashStarter::TrySwitchBack().value_or(SceneNames::kGame);
  }
};

}  // namespace Corvane
