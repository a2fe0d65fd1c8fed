#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane {

/// Binds `L10n` and the language switch. Its initialiser reads the table.
class LocalizationInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
  Injectable<IModuleInitializer> ModuleInitializer() const override;
};

}  // namespace Corvane
