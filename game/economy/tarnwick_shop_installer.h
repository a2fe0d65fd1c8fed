#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Tarnwick {

/// The wallets, a buyer for each currency, and the windows that the shop's signals open.
class TarnwickShopInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Tarnwick
