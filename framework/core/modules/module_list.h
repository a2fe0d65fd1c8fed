#pragma once

#include <vector>

#include "framework/core/modules/module_installer.h"

namespace Corvane {

/// The initialisers of the installed modules, in their order.
class InitializersHolder {
 public:
  explicit InitializersHolder(std::vector<Injectable<IModuleInitializer>> initializers)
      : initializers(std::move(initializers)) {}

  const std::vector<Injectable<IModuleInitializer>>& ModuleInitializers() const { return initializers; }

 private:
  std::vector<Injectable<IModuleInitializer>> initializers;
};

/// The modules that make up an app.
class ModuleList {
 public:
  template <std::derived_from<ModuleInstaller>... Modules>
  ModuleList& Add() {
    (modules.push_back(Injectable<ModuleInstaller>::Of<Modules>()), ...);
    return *this;
  }

  /// Binds the signal bus and the `InitializersHolder`, then installs the modules meant for the released
  /// game: by priority, and within one priority in the order they were added.
  void Install(Container& container) const;

 private:
  std::vector<Injectable<ModuleInstaller>> FindActiveModules() const;

  std::vector<Injectable<ModuleInstaller>> modules;
};

}  // namespace Corvane
