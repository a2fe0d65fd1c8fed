#pragma once

#include "engine/scene/component.h"

namespace Corvane {

class SignalBus;

/// Fires `StartApp`. It stands under the start scene's context, so it starts after the container's services
/// have been initialised.
class AppRoot : public Component {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

 private:
  void Start() override;

  SignalBus* signalBus = nullptr;

  FIELDS(AppRoot, (Component), (), ());
};

/// Runs the context on its object, which does not run by itself, when the start scene wakes.
class StartSceneLoader : public Component {
 private:
  void Awake() override;

  FIELDS(StartSceneLoader, (Component), (), ());
};

}  // namespace Corvane
