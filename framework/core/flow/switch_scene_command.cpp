#include "framework/core/flow/switch_scene_command.h"

#include "engine/assets/scene_loader.h"
#include "engine/scene/abandonment.h"
#include "engine/scene/scenes.h"
#include "framework/core/utils/routine_provider.h"

namespace Corvane {
namespace {

/// A command that does not block is gone long before this ends.
Coroutine Load(std::string name, Ref<LockableCommand> command) {
  Scenes& scenes = Engine::Current().Get<Scenes>();
  SceneLoader& loader = Engine::Current().Get<SceneLoader>();

  std::vector<Ref<Object>> leaving;
  for (const auto& scene : scenes.Loaded()) {
    if (scene->name != SceneNames::kLoader) leaving.push_back(*scene);
  }
  for (const Ref<Object>& scene : leaving) {
    if (scene) co_await loader.UnloadAsync(*scene);
  }

  // Loading stalls the main loop, so whatever is to cover it must have been drawn by then.
  co_await WaitFrame();
  try {
    co_await loader.LoadAsync(name);
  } catch (const std::exception& failure) {
    Abandonment::Current().Declare(failure);
    co_return;
  }
  scenes.SetActive(*Ref<Object>(scenes.FindScene(name)));
  if (command) command->Unlock();
}

}  // namespace

void SwitchSceneCommand::Run() {
  routineProvider->RunRoutine(Load(Scene(), *this));
  if (BlockExecution()) Lock();
}

}  // namespace Corvane
