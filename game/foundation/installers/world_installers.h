#pragma once

#include "engine/inject/context.h"

/// Installers for a `Context` that stands on a part of the world, below that of the game scene.
namespace Corvane::Tarnwick {

/// Gives the objects under it an `InteractionService` of their own. It cannot share a context with the
/// `GameSceneInstaller`, which binds one too.
class ContainersInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;

  FIELDS(ContainersInstaller, (Installer), (), ());
};

/// Binds every `IZoneBlocked` under its object, active or not, for the `Zone` beside it.
class ZoneInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;

  FIELDS(ZoneInstaller, (Installer), (), ());
};

}  // namespace Corvane::Tarnwick
