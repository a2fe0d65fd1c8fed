#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Tarnwick {

/// The module of the level flow and of the shop's reward signals. It also starts the remote services.
class GameBaseInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Tarnwick
