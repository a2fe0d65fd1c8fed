#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

/// The loaded scenes, each a tree under a root object that bears its name, and the stepping of their
/// components. `SceneLoader` makes scenes from data.
class Scenes {
 public:
  explicit Scenes(Engine& engine);

  /// In the order they were loaded.
  std::span<const std::unique_ptr<Object>> Loaded() const { return roots; }
  Object* FindScene(std::string_view name) const;

  /// Where new objects go when nobody says otherwise; at first, the first scene. Throws when there is none.
  Object& Active() const;
  void SetActive(Object& scene);
  Event<Object&> ActiveSceneChangedEvent;

  /// Lists a dormant tree as a scene; the caller wakes it.
  Object& Add(std::unique_ptr<Object> root);
  /// Destroys the scene at once, so only between frames or while loading. Otherwise `Destroy` its root.
  void Unload(Object& scene);

  /// Runs `Start` on every component that is waiting for it.
  void StartNewComponents();

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  void QueueStart(Component& component) { unstarted.push_back(component); }
  void QueueDestruction(Object& object) { doomed.push_back(object); }
  void StepAll(std::vector<Ref<Component>>& components, void (Component::*hook)(),
               bool Component::* wantsHook);
  void DestroyDoomed();
  void TellRunning(const std::function<void(Component&)>& tell);
  void TellFocus(bool focused);
  void TellPause(bool paused);
  void TellQuit();
  void UnloadAll();

  Engine& engine;
  std::vector<std::unique_ptr<Object>> roots;
  Ref<Object> active;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> lateUpdating;
  std::vector<Ref<Object>> doomed;
  Connections steps;
};

/// The first `T` in the loaded scenes, or null. It walks them all, so not for every frame.
template <class T>
T* FindInScenes(Among among = Among::Active) {
  for (const auto& scene : Engine::Current().Get<Scenes>().Loaded()) {
    if (T* match = scene->FindInChildren<T>(among)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindAllInScenes(Among among = Among::Active) {
  std::vector<T*> matches;
  for (const auto& scene : Engine::Current().Get<Scenes>().Loaded()) {
    for (T* match : scene->FindAllInChildren<T>(among)) matches.push_back(match);
  }
  return matches;
}

}  // namespace Corvane
