#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane {

/// Binds `IRoutineProvider` and `IApplicationEventsTracker`.
class UtilsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane
