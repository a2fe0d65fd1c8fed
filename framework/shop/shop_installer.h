#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Shops {

/// The shop, its signals, and every item and currency asset. Other modules bind the buyers, as `IBuyer`.
class ShopInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Shops
