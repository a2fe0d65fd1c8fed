/*
 * Stores consent and tells the ad service about it. Consent arrives through SetConsent, called by
 * the consent flow or by the handler that Initialize subscribes to the ad service's start-up.
 */
#include "framework/consent/user_consent.h"

#include "engine/platform/platform.h"
#include "engine/services/ad_mediation.h"

namespace Corvane::Consent {
namespace {

std::string_view NameOf(ConsentDialogState state) {
  using enum ConsentDialogState;
  return state == Applies ? "Applies" : state == DoesNotApply ? "DoesNotApply" : "Unknown";
}

}  // namespace

void UserConsentSaver::SaveConsent() {
  // Makes repeated calls harmless: the flow and the handler below may both report consent, and
  // only the first is saved and passed on.
  if (IsConsent()) return;
  isConsentPrefs.SetValue(true);
  IAdMediation& ads = Platform::Current().Ads();
  ads.SetHasUserConsent(true);
  ads.SetIsAgeRestrictedUser(false);
}

void UserConsentProvider::Initialize() {
  adsInitialized =
      Platform::Current().Ads().InitializedEvent.Subscribe([this](const AdConfiguration& reported) {
        Log::Info("<color=yellow>Consent State</color>: {}", NameOf(reported.consentDialogState));
        // Applies and Unknown store nothing, so the player still has to be asked.
        if (reported.consentDialogState == ConsentDialogState::DoesNotApply) SetConsent();
      });
}

}  // namespace Corvane::Consent
