/*
 * Binds the storage of consent and wires the signals to commands. A start signal runs its flow,
 * whose last step fires the completion signal, and that signal runs the command that stores
 * consent.
 */
#include "framework/consent/gdpr_installer.h"

#include "framework/consent/consent_flow.h"
#include "framework/consent/gdpr_window.h"
#include "framework/consent/user_consent.h"
#include "framework/core/binding/settings_binding.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "framework/core/windows/ui_factory.h"

namespace Corvane::Consent {

void GDPRInstaller::InstallBindings(Container& container) {
  container.Bind<UserConsentSaver, IUserConsentSaver>();
  container.Bind<UserConsentProvider, IUserConsentProvider>();
  FromResourceSettings<GDPRSettings>(container);

  // Resolved while bindings are still being installed, so the signal bus has to be bound before
  // this installer runs.
  SignalBus& signalBus = container.Resolve<SignalBus>();
  signalBus.Declare<InGameConsentFlowStarting>();
  signalBus.Declare<NativeConsentFlowStarting>();
  signalBus.Declare<ConsentFlowCompleted>();

  // The commands run in the order listed, so completion is signalled only after the wait has
  // ended.
  BindSignalToCommand<NativeConsentFlowStarting>(container)
      .To<WaitForNativeGDPRCommand>()
      .To<SignalWrapper<ConsentFlowCompleted>>();
  BindSignalToCommand<InGameConsentFlowStarting>(container)
      .Vital()
      .To<ShowInGameGDPRWindow>()
      .To<SignalWrapper<ConsentFlowCompleted>>();
  // Both flows end in this signal, so consent is stored in one place whichever of them ran.
  BindSignalToCommand<ConsentFlowCompleted>(container).To<ApplyConsentCommand>();
}

}  // namespace Corvane::Consent
