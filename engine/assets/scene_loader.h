#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "engine/scene/engine.h"

namespace Corvane {

class Object;

/// Adds the scenes under "Scenes/" to those that are loaded. Loading goes: create objects, resolve
/// references, installers, inject, `Awake` and `OnEnable`, the containers' initialise step, `Start`.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);

  /// At once, so only between frames. Bad data or a failed injection throws and leaves no scene behind.
  Object& Load(const std::string& name);

  /// These two happen at the start of the next frame; a failure fails the result.
  Future<> LoadAsync(std::string name);
  Future<> UnloadAsync(Object& scene);

 private:
  Future<> Enqueue(std::function<void()> change);

  std::vector<std::pair<std::function<void()>, Future<>>> pending;
  Connection step;
};

}  // namespace Corvane
