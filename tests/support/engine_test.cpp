/*
 * Builds an engine on the test's folders and drives it in frames of fixed length, so that tests
 * decide when time passes.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/assets/asset_folders.h"
#include "engine/assets/scene_loader.h"
#include "engine/types.h"

namespace Corvane {

void EngineTest::Restart() {
  using namespace std::chrono;
  EngineSetup setup{.assetFolders = ShippedAssetFolders(), .dataFolder = data.Path()};
  if (!withShippedAssets) setup.assetFolders.clear();
  // Inserted after any clearing, so the test's own assets are there either way and come first.
  setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
  setup.startTime = sys_days(2030y / January / 1);
  engine.emplace(std::move(setup));
  RegisterEngineTypes(Types());
}

Object& EngineTest::LoadScene(std::string_view json, const std::string& name) {
  Author("Scenes/" + name, json);
  return engine->Get<SceneLoader>().Load(name);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrameSeconds);
}

// Rounded, as 0.5 seconds must give 30 frames even if the division falls just short.
void EngineTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // A condition that already holds takes no step.
  for (const double end = Time::RealNow() + seconds; !condition(); Step()) {
    if (Time::RealNow() >= end) return false;
  }
  return true;
}

}  // namespace Corvane
