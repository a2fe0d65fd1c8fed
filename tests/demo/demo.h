#pragma once

#include <filesystem>
#include <vector>

namespace Corvane {

class Engine;

/// The demo is a scene that uses each part of the engine once and nothing of the game.
inline constexpr const char* kDemoScene = "EngineDemo";

/// The demo's own assets in front of the shipped ones.
std::vector<std::filesystem::path> DemoAssetFolders();
void RegisterDemoTypes(Engine& engine);

}  // namespace Corvane
