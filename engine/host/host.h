#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

class Engine;

struct HostSetup {
  /// These two name the data folder, so they never change.
  std::string organization;
  std::string title;
  std::string iconFile;  ///< An SVG among the assets.
  Vec2Int windowSize{540, 960};
  std::vector<std::filesystem::path> assetFolders;
  /// Gives the new engine its types and its first scene.
  std::function<void(Engine&)> start;
};

/// Runs an engine in a window until the window is closed, the engine asks to quit or a signal ends the
/// program, and quits it in good order. Returns the program's exit status; what keeps it from starting is
/// told in one line on standard error. While it runs it holds the data folder: a second copy on that folder
/// touches nothing in it, says so in a message box as well, and fails.
int RunInWindow(const HostSetup& setup);

}  // namespace Corvane
