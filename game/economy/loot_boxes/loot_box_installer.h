#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Tarnwick {

/// Shows each box that is received. The scene must hold the template "LootBoxes/Stage", with its camera
/// listed in a `GameCamerasService`.
class LootBoxInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Tarnwick
