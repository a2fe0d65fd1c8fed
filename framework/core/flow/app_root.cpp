#include "framework/core/flow/app_root.h"

#include "engine/inject/context.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/engine.h"
#include "framework/core/flow/app_signals.h"

namespace Corvane {
namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

void AppRoot::Start() {
  Engine& engine = Engine::Current();
  engine.runInBackground = true;
  engine.targetFrameRate = kTargetFrameRate;
  Owner().KeepAcrossScenes();
  signalBus->Fire<StartApp>();
}

void StartSceneLoader::Awake() {
  try {
    Owner().Get<Context>().Run();
  } catch (const std::exception&) {
    // Nothing may start on a container that is half built.
    Owner().SetActive(false);
    throw;
  }
}

}  // namespace Corvane
