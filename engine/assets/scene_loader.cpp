/*
 * Builds scenes from their data and brings them to life, at once or queued. `Load` runs the whole
 * sequence. The async calls only queue a change, and the step in `Phase::Loading` runs the queue
 * in the order of the requests.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_data.h"
#include "engine/inject/context.h"
#include "engine/scene/scenes.h"

namespace Corvane {

SceneLoader::SceneLoader(Engine& engine) {
  step = engine.During(Phase::Loading, [this] {
    // The queue is emptied before the first change runs, so one queued meanwhile waits for the
    // step's next run.
    for (const auto& [change, done] : std::exchange(pending, {})) {
      try {
        change();
      } catch (const std::exception&) {
        done.Fail(std::current_exception());
      }
      done.Complete();
    }
  });
}

Object& SceneLoader::Load(const std::string& name) {
  const TemplateData* data = Resources::Current().FindTemplateData("Scenes/" + name);
  if (!data) throw std::runtime_error("There is no scene " + name);

  Scenes& scenes = Engine::Current().Get<Scenes>();
  Object& scene = scenes.Add(data->Build(TemplateData::Use::Scene));
  scene.name = name;
  try {
    Context::Compose(scene);
  } catch (...) {
    // The scene was added before injection, so a failure has to take it out again.
    scenes.Unload(scene);
    throw;
  }
  scene.Wake();
  scenes.StartNewComponents();
  return scene;
}

Future<> SceneLoader::LoadAsync(std::string name) {
  return Enqueue([this, name = std::move(name)] { Load(name); });
}

Future<> SceneLoader::UnloadAsync(Object& scene) {
  return Enqueue([scene = Ref<Object>(scene)] {
    // A scene that is gone by its turn is skipped.
    if (scene) Engine::Current().Get<Scenes>().Unload(*scene);
  });
}

Future<> SceneLoader::Enqueue(std::function<void()> change) {
  return pending.emplace_back(std::move(change), Future<>()).second;
}

}  // namespace Corvane
