/*
 * Binds the touch-driven provider under `IInputProvider`, along with the gesture settings at
 * "Settings/Input" that the provider's `Init` takes.
 */
#pragma once

#include "framework/core/binding/settings_binding.h"
#include "framework/core/input/custom_input_settings.h"
#include "framework/core/input/touch_input_provider.h"
#include "framework/core/modules/module_installer.h"

namespace Corvane {

class InputInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override {
    container.Bind<InputProvider, IInputProvider>();
    FromResourceSettings<CustomInputSettings>(container, "Settings/Input");
  }
};

}  // namespace Corvane
