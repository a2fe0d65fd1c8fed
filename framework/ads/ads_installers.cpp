/*
 * Fills the container with what showing ads needs. `AdsInstaller` declares the signals and binds
 * the services that sit above a provider, while the other two each supply an `IAdProvider`. The
 * fake one steps back when it finds a provider bound, so the order in which those two run matters.
 */
#include "framework/ads/ads_installers.h"

#include "engine/inject/signal_bus.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/ad_history.h"
#include "framework/ads/ad_signals.h"
#include "framework/ads/advertiser.h"
#include "framework/ads/fake/fake_ads_provider.h"
#include "framework/ads/interstitial_availability.h"
#include "framework/ads/mediation/mediation_ad_provider.h"
#include "framework/ads/mediation/mediation_ads_settings.h"
#include "framework/core/binding/settings_binding.h"
#include "framework/core/utils/routine_provider.h"

namespace Corvane::Ads {

void AdsInstaller::InstallBindings(Container& container) {
  // The bus must already be bound; each signal that `Advertiser` fires is declared here.
  SignalBus& signalBus = container.Resolve<SignalBus>();
  signalBus.Declare<RewardedAdWatched>();
  signalBus.Declare<RewardedAdRequested>();
  signalBus.Declare<RewardedAdStarted>();
  signalBus.Declare<InterstitialAdWatched>();
  signalBus.Declare<InterstitialAdStarted>();
  signalBus.Declare<InterstitialAdRequested>();
  signalBus.Declare<BannerRequested>();
  signalBus.Declare<BannerStarted>();
  signalBus.Declare<BannerWatched>();

  container.Bind<Advertiser, IAdvertiser, IAdEventTracker>();
  container.Bind<AdDisabler, IAdDisabler>();
  container.Bind<AdsInfoProvider, IAdsInfoProvider>();
  container.Bind<AdCapping, IAdCapping>();
  container.Bind<InterstitialAvailability, IInterstitialAvailability>();
}

void MediationAdsInstaller::InstallBindings(Container& container) {
  FromResourceSettings<Mediation::MediationAdsSettings>(container);
  container.Bind<Mediation::MediationAdProvider, IAdProvider>();
}

void FakeAdsInstaller::InstallBindings(Container& container) {
  // Sees only what is bound so far, so a real provider must come first. Leaving here also skips
  // the fake settings and status.
  if (container.HasBinding<IAdProvider>()) return;
  FromResourceSettings<Fake::FakeAdsSettings>(container);
  container.Bind<Fake::FakeAdsProvider, IAdProvider>();
  container.Bind<Fake::FakeAdsStatus>();
}

}  // namespace Corvane::Ads
