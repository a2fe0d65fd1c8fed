#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Saves {
class ISaveConverter;
}

namespace Corvane::Tarnwick {

/// The module of the game itself: its signals, settings, save sections and the services that outlast a scene.
class TarnwickInstaller : public ModuleInstaller {
 public:
  static constexpr std::string_view kGameSettingsRootPath = "Settings/_TW";

  void Init(Saves::ISaveConverter& converter) { saveConverter = &converter; }

  void InstallBindings(Container& container) override;
  Priority GetPriority() const override { return Priority::Low; }

 private:
  Saves::ISaveConverter* saveConverter = nullptr;
};

}  // namespace Corvane::Tarnwick
