#pragma once

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"

namespace Corvane {

/// A service of the game scene, which must be the active one.
template <class T>
T& GameService() {
  Container* services = Engine::Current().Get<Scenes>().Active().NearestContainer();
  if (!services) throw std::runtime_error("The game is not running");
  return services->Resolve<T>();
}

}  // namespace Corvane
