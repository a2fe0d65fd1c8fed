/*
 * Runs the steps that ask a player for consent, as commands linked by signals. The first command
 * picks a flow and holds its own chain; the flow it starts shows a window or waits for the
 * service's dialog, and the completion signal then releases the chain and has consent stored.
 */
#include "framework/consent/consent_flow.h"

#include "engine/inject/signal_bus.h"
#include "engine/platform/platform.h"
#include "engine/services/ad_mediation.h"
#include "framework/consent/gdpr_window.h"
#include "framework/consent/user_consent.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/windows/ui_factory.h"

namespace Corvane::Consent {
namespace {

constexpr float kNativeDialogSeconds = 2;

}  // namespace

void TryShowGDPRCommand::Init(IUserConsentProvider& provider, SignalBus& bus, L10n& texts) {
  consentProvider = &provider;
  signalBus = &bus;
  l10n = &texts;
}

void TryShowGDPRCommand::Run() {
  // Returns without locking, so the chain goes straight on for a player whose consent is stored.
  if (consentProvider->IsConsent()) return;

  l10n->EnsureReady();
  Lock();
  // Lock and subscribe before firing. A flow that completed during Fire would otherwise be missed,
  // and the chain would stay locked.
  whileAlive += signalBus->Subscribe<ConsentFlowCompleted>(this, &LockableCommand::Unlock);
  if (consentProvider->HasNativeGDPR()) {
    signalBus->Fire<NativeConsentFlowStarting>();
  } else {
    signalBus->Fire<InGameConsentFlowStarting>();
  }
}

void ShowInGameGDPRWindow::Run() {
  Lock();
  GDPRWindow& window = uiFactory->CreateWindow<GDPRWindow>(UIRootType::Global, /*showBackground=*/false);
  whileAlive += window.Closed.Subscribe(this, &LockableCommand::Unlock);
}

Coroutine WaitForNativeGDPRCommand::Execute() {
  // There is no time limit: the chain waits here for as long as the ad service is not initialised.
  co_await WaitUntil([] { return Platform::Current().Ads().IsInitialized(); });
  co_await WaitRealSeconds(kNativeDialogSeconds);
}

Coroutine ApplyConsentCommand::Execute() {
  consentProvider->SetConsent();
  // Nothing is awaited, but this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace Corvane::Consent
