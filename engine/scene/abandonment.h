#pragma once

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace Corvane {

/// The way out of a failure that leaves nothing to play: the game says why and quits, and the program fails.
class Abandonment {
 public:
  explicit Abandonment(Engine& engine) : engine(engine) {}
  static Abandonment& Current() { return Engine::Current().Get<Abandonment>(); }

  void Declare(const std::exception& cause) {
    Log::Error("The game cannot go on: {}", cause.what());
    isDeclared = true;
    engine.RequestQuit();
  }

  bool IsDeclared() const { return isDeclared; }

 private:
  Engine& engine;
  bool isDeclared = false;
};

}  // namespace Corvane
