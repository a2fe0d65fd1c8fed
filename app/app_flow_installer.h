#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane {

/// Binds the splash and the chain that leads from `StartApp` to the first playable frame.
class AppFlowInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane
