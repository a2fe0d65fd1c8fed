#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Saves {

/// The save system. Later modules add their records to `SaveTypes` and their converters to `ISaveConverter`,
/// and bind their sections.
class SavesInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Saves
