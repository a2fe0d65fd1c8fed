#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::LootBoxes {

/// The signal `ReceiveLootBox`, and the assets under "LootBoxes". Showing a box is left to another module.
class LootBoxInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::LootBoxes
