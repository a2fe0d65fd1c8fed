#pragma once

#include "framework/core/commands/command.h"
#include "framework/core/modules/module_list.h"

namespace Corvane {

/// Injects and prepares the modules' initialisers, in the order of the modules.
class InitializeModulesCommand : public LockableCommand {
 public:
  void Init(const InitializersHolder& injectedHolder, Container& injectedContainer) {
    holder = &injectedHolder;
    container = &injectedContainer;
  }

 private:
  void Run() override {
    for (const auto& initializer : holder->ModuleInitializers()) initializer.InjectedBy(*container).Prepare();
  }

  const InitializersHolder* holder = nullptr;
  Container* container = nullptr;
};

}  // namespace Corvane
