/*
 * Binds the texts, their settings and the factories of the language switch, and supplies the
 * initialiser that gets the table read.
 */
#include "framework/core/localization/localization_installer.h"

#include "engine/inject/signal_bus.h"
#include "framework/core/binding/settings_binding.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/language_switch.h"
#include "framework/core/localization/localization_settings.h"

namespace Corvane {
namespace {

class Initializer : public IModuleInitializer {
 public:
  void Init(L10n& injectedL10n) { l10n = &injectedL10n; }
  // Does nothing when a text or button already on show has had the table read.
  void Prepare() override { l10n->EnsureReady(); }

 private:
  L10n* l10n = nullptr;
};

}  // namespace

void LocalizationInstaller::InstallBindings(Container& container) {
  container.Bind<L10n>();
  FromResourceSettings<LocalizationSettings>(container);
  container.Bind<LocalizationItemViewFactory>();
  container.Bind<LocalizationSwitchPanelFactory>();
  // The bus is resolved on the spot, so the container must be able to supply it by now.
  container.Resolve<SignalBus>().Declare<LocalizationSwitched>();
}

Injectable<IModuleInitializer> LocalizationInstaller::ModuleInitializer() const {
  return Injectable<IModuleInitializer>::Of<Initializer>();
}

}  // namespace Corvane
