#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Analytics {

/// Binds `IAnalytics`, over whichever platforms the other modules bind.
class AnalyticsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Its service starts with the container.
class EventAnalyticsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Its service starts with the modules' initialisers, and so only after consent.
class AttributionAnalyticsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
  Injectable<IModuleInitializer> ModuleInitializer() const override;
};

class DebugAnalyticsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Analytics
