/*
 * Owns the scene roots and moves components through the frame. A component waits in the start
 * queue, enters both step lists when it starts, and leaves each list once it is gone or no longer
 * wants that hook. The queues hold `Ref`s and are walked by index with the size read anew, because
 * hooks may create or destroy objects meanwhile.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Corvane {

Scenes::Scenes(Engine& engine) : engine(engine) {
  steps += engine.During(Phase::Start, [this] { StartNewComponents(); });
  steps +=
      engine.During(Phase::Update, [this] { StepAll(updating, &Component::Update, &Component::updates); });
  steps += engine.During(Phase::LateUpdate, [this] {
    // What was made earlier in this frame is about to be drawn, so it should have started.
    StartNewComponents();
    StepAll(lateUpdating, &Component::LateUpdate, &Component::lateUpdates);
  });
  steps += engine.During(Phase::Destruction, [this] { DestroyDoomed(); });
}

Object* Scenes::FindScene(std::string_view name) const {
  const auto found = std::ranges::find_if(roots, [&](const auto& root) { return root->name == name; });
  return found == roots.end() ? nullptr : found->get();
}

Object& Scenes::Active() const {
  if (active) return *active;
  if (roots.empty()) throw std::logic_error("No scene is loaded");
  return *roots.front();
}

void Scenes::SetActive(Object& scene) {
  // Compared with the scene in effect, so choosing the first scene while it is merely the default
  // raises nothing.
  const bool changes = &scene != &Active();
  active = scene;
  if (changes) ActiveSceneChangedEvent.Raise(scene);
}

Object& Scenes::Add(std::unique_ptr<Object> root) { return *roots.emplace_back(std::move(root)); }

void Scenes::Unload(Object& scene) {
  if (Object& first = *roots.front(); &scene != &first) {
    std::vector<Object*> kept;
    scene.Visit(Among::All, [&](Object& object) {
      // Parents are visited before what is below them, so checking the last kept object is enough.
      // If A and A/B are both kept, only A is moved and B goes along.
      const bool goesAlong = !kept.empty() && object.IsAtOrUnder(*kept.back());
      if (object.keptAcrossScenes && object.Parent() && !goesAlong) kept.push_back(&object);
    });
    for (Object* object : kept) object->SetParentInPlace(first);
  }

  scene.Retire();
  // Looked up after the hooks, which may have changed the list. The tree is freed when the
  // function ends, once it is off the list.
  const auto place = std::ranges::find(roots, &scene, &std::unique_ptr<Object>::get);
  const std::unique_ptr<Object> unlisted = std::move(*place);
  roots.erase(place);
}

// Last to first, so objects kept across scenes gather in the first one and go with it.
void Scenes::UnloadAll() {
  while (!roots.empty()) Unload(*roots.back());
}

void Scenes::StartNewComponents() {
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // A component that is not running leaves the queue with `started` still false; one queued
    // twice starts once.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    updating.push_back(component);
    lateUpdating.push_back(component);
    Log::Guard([&] { component->OnApplicationFocus(engine.HasFocus()); });
    Log::Guard([&] { component->Start(); });
  }
  unstarted.clear();
}

void Scenes::StepAll(std::vector<Ref<Component>>& components, void (Component::*hook)(),
                     bool Component::* wantsHook) {
  bool anyLeft = false;
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    if (component && component->running) Log::Guard([&] { (component->*hook)(); });
    // Read after the call, so a component whose hook clears the flag leaves in this pass. One that
    // is merely not running keeps its place.
    anyLeft |= !component || !(component->*wantsHook);
  }
  if (anyLeft) std::erase_if(components, [&](const auto& held) { return !held || !((*held).*wantsHook); });
}

void Scenes::DestroyDoomed() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].Get();
    // Already gone, for example along with an ancestor queued before it.
    if (!object) continue;
    if (object->Parent()) {
      object->Retire();
      object->Detach();
    } else {
      Unload(*object);
    }
  }
  doomed.clear();
}

void Scenes::TellRunning(const std::function<void(Component&)>& tell) {
  for (Component* component : FindAllInScenes<Component>()) {
    if (component->running) Log::Guard([&] { tell(*component); });
  }
}

void Scenes::TellFocus(bool focused) {
  TellRunning([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Scenes::TellPause(bool paused) {
  TellRunning([=](Component& component) { component.OnApplicationPause(paused); });
}

void Scenes::TellQuit() {
  // The hooks come first, while the scenes are still active; the shutdown below cannot be undone.
  TellRunning([](Component& component) { component.OnApplicationQuit(); });
  for (size_t i = roots.size(); i-- > 0;) {
    roots[i]->shutDown = true;
    roots[i]->RefreshActivity();
  }
}

}  // namespace Corvane
