/*
 * Declares the start-up signal on the container's signal bus, which must already be resolvable
 * when the bindings are installed.
 */
#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/core/flow/app_signals.h"
#include "framework/core/modules/module_installer.h"

namespace Corvane {

class CoreInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override { container.Resolve<SignalBus>().Declare<StartApp>(); }
};

}  // namespace Corvane
