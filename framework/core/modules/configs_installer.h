#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane {

/// Binds every `Config` under "Configs/".
class ConfigsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane
