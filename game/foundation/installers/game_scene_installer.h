#pragma once

#include "engine/inject/context.h"

namespace Corvane::Tarnwick {

/// Binds the services of the game scene. Those that are components are found by their type, active or not,
/// under the installer's object; a scene that lacks one fails only if something asks for it.
class GameSceneInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;

 private:
  template <class T, class... Interfaces>
  void BindFromScene(Container& container) const {
    if (T* component = Owner().FindInChildren<T>(Among::All))
      container.BindInstance<Interfaces...>(*component);
  }

  FIELDS(GameSceneInstaller, (Installer), (), ());
};

}  // namespace Corvane::Tarnwick
