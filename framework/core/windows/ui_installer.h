/*
 * Binds `UIFactory` to `IUIFactory`, through which the window buttons and commands work.
 */
#pragma once

#include "framework/core/modules/module_installer.h"
#include "framework/core/windows/ui_factory.h"

namespace Corvane {

class UIInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override { container.Bind<UIFactory, IUIFactory>(); }
};

}  // namespace Corvane
