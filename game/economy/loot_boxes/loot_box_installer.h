#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Tarnwick {

/// Shows each box that is received. The scene must hold the template "LootBoxes/Stage".
class LootBoxInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Tarnwick
