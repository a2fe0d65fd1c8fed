#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane {

/// An engine with the engine's types, an empty data folder, and the test's own assets in front of the shipped
/// ones.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  EngineTest() { Restart(); }

  /// Quits and makes a new engine on the same folders. Types beyond the engine's must be added again.
  void Restart();

  TypeRegistry& Types() { return Resources::Current().Types(); }
  /// Writes the JSON file of an asset or a template.
  void Author(const std::string& path, std::string_view json) { assets.Write(path + ".json", json); }
  /// Writes a scene and loads it.
  Object& LoadScene(std::string_view json, const std::string& name = "Test");

  void Step(int frames = 1);
  void RunFor(float seconds);
  /// Steps until `condition` holds; false when `seconds` pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  /// Cleared before `Restart`, it leaves the test alone with its own assets.
  bool withShippedAssets = true;
  LogCapture log;
  TempFolder assets;
  TempFolder data;
  std::optional<Engine> engine;
};

}  // namespace Corvane
