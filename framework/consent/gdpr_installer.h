#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Consent {

/// Binds the stored consent and the two flows that ask for it.
class GDPRInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Consent
