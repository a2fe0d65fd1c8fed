/*
 * Serves ads through the platform's ad SDK, turning its callbacks into futures and events. `Start`
 * waits for the SDK to be initialized, then sets up each kind of ad that has a unit id and loads
 * the first full-screen ads. Interstitials and rewarded ads share one slot for the open show and
 * one pending result. An interstitial's click or a reward sets that result, and the hidden
 * callback hands it out and loads the next ad. Failed loads are retried after a growing wait.
 */
#include "framework/ads/mediation/mediation_ad_provider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "framework/ads/mediation/mediation_ads_settings.h"

namespace Corvane::Ads::Mediation {
namespace {

constexpr float kMaxDelaySeconds = 32;
constexpr const char* kNetworkName = "Mediation";
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace

using Self = MediationAdProvider;

void MediationAdProvider::Init(const MediationAdsSettings& adsSettings) {
  settings = &adsSettings;
  sdk = &Platform::Current().Ads();
}

void MediationAdProvider::Start() {
  // Subscribed before `Initialize`, so the event is not missed even if it comes during that call.
  callbacks += sdk->InitializedEvent.Subscribe([this] {
    SetUpInterstitials();
    SetUpRewarded();
    SetUpBanner();
  });
  sdk->SetSdkKey(settings->SdkKey());
  sdk->Initialize();
}

bool MediationAdProvider::HasRewardedVideos() const {
  // Readiness is asked only of an initialized SDK; before that the answer is no.
  return sdk->IsInitialized() && sdk->IsRewardedAdReady(settings->RewardedAdUnitId());
}

bool MediationAdProvider::HasInterstitialVideos() const {
  return sdk->IsInitialized() && sdk->IsInterstitialReady(settings->InterstitialAdUnitId());
}

// Interstitials

void MediationAdProvider::SetUpInterstitials() {
  // Without a unit id this kind is never loaded, and the other kinds are set up all the same.
  if (settings->InterstitialAdUnitId().empty()) return Log::Warning("Interstitial AdUnitId Is Empty");
  const FullScreenAdEvents& events = sdk->interstitial;
  callbacks += events.LoadedEvent.Subscribe(this, &Self::OnInterstitialLoaded);
  callbacks += events.LoadFailedEvent.Subscribe(this, &Self::OnInterstitialLoadFailed);
  callbacks += events.DisplayFailedEvent.Subscribe(this, &Self::OnInterstitialDisplayFailed);
  callbacks += events.ClickedEvent.Subscribe(this, &Self::OnInterstitialClicked);
  callbacks += events.HiddenEvent.Subscribe(this, &Self::OnInterstitialHidden);
  ReportRevenueOf(events, AdFormat::Interstitial);
  LoadInterstitial();
}

void MediationAdProvider::LoadInterstitial() { sdk->LoadInterstitial(settings->InterstitialAdUnitId()); }

Future<AdWatchResult> MediationAdProvider::ShowInterstitialAd(Placement placement) {
  // There is one slot for both kinds, so a show still open is ended as Closed before this one
  // takes its place, even if this one then turns out to be unavailable.
  CompleteShow(AdWatchResult::Closed);
  if (!HasInterstitialVideos()) return Future<AdWatchResult>::Completed(AdWatchResult::NotAvailable);
  sdk->ShowInterstitial(settings->InterstitialAdUnitId(), std::string(placement.value_or("")));
  // Kept as a local copy, because a listener to the availability event may start another show and
  // replace the slot.
  const Future<AdWatchResult> shown = currentlyShownAd.emplace();
  RaiseInterstitialAvailability();
  return shown;
}

void MediationAdProvider::OnInterstitialLoaded(const Ad& ad) {
  RaiseInterstitialAvailability();
  Log::Info("Interstitial is loaded: {}", ad.ToString());
  // The next failure then waits two seconds again.
  attemptLoadInterstitial = 0;
}

void MediationAdProvider::OnInterstitialLoadFailed(const AdError& error) {
  Log::Warning("Failed to load interstitial: {}. Error: {}", error.adUnitId, error.message);
  if (currentlyShownAd) {
    AdWatchIsOverWithResult(AdWatchResult::NotAvailable);
  } else {
    // The other branch raises it too, through `AdWatchIsOverWithResult`.
    RaiseInterstitialAvailability();
  }
  retries.Start(Retry(&Self::LoadInterstitial, ++attemptLoadInterstitial));
}

void MediationAdProvider::OnInterstitialDisplayFailed(const Ad& ad, const AdError& error) {
  Log::Warning("Failed to display interstitial: {}. Error: {}", ad.ToString(), error.message);
  LoadInterstitial();
  AdWatchIsOverWithResult(AdWatchResult::Closed);
}

void MediationAdProvider::OnInterstitialClicked(const Ad& ad) {
  Log::Info("Interstitial is clicked: {}", ad.ToString());
  // Held until the ad is hidden, which is when the show ends.
  watchResult = AdWatchResult::Clicked;
}

void MediationAdProvider::OnInterstitialHidden(const Ad& ad) {
  Log::Info("Interstitial is dismissed: {}", ad.ToString());
  LoadInterstitial();
  // No reward is tracked for an interstitial, so an untouched Closed means it was seen and becomes
  // Watched, while Clicked stays. The exchange puts Closed back for the next show.
  const AdWatchResult result = std::exchange(watchResult, AdWatchResult::Closed);
  AdWatchIsOverWithResult(result == AdWatchResult::Closed ? AdWatchResult::Watched : result);
}

// Rewarded ads

void MediationAdProvider::SetUpRewarded() {
  if (settings->RewardedAdUnitId().empty()) return Log::Warning("Rewarded AdUnitId Is Empty");
  const FullScreenAdEvents& events = sdk->rewarded;
  callbacks += events.LoadedEvent.Subscribe(this, &Self::OnRewardedLoaded);
  callbacks += events.LoadFailedEvent.Subscribe(this, &Self::OnRewardedLoadFailed);
  callbacks += events.DisplayFailedEvent.Subscribe(this, &Self::OnRewardedDisplayFailed);
  callbacks += events.DisplayedEvent.Subscribe(this, &Self::OnRewardedDisplayed);
  callbacks += events.ClickedEvent.Subscribe(this, &Self::OnRewardedClicked);
  callbacks += events.RewardReceivedEvent.Subscribe(this, &Self::OnRewardReceived);
  callbacks += events.HiddenEvent.Subscribe(this, &Self::OnRewardedHidden);
  ReportRevenueOf(events, AdFormat::Rewarded);
  LoadRewarded();
}

void MediationAdProvider::LoadRewarded() { sdk->LoadRewardedAd(settings->RewardedAdUnitId()); }

Future<AdWatchResult> MediationAdProvider::ShowRewardedAd(Placement placement) {
  if (currentlyShownAd) {
    Log::Error("ShowRewardedAd called, but currently shown ad is supposedly not over yet. Closing previous.");
  }
  CompleteShow(AdWatchResult::Closed);
  if (!HasRewardedVideos()) return Future<AdWatchResult>::Completed(AdWatchResult::NotAvailable);
  sdk->ShowRewardedAd(settings->RewardedAdUnitId(), std::string(placement.value_or("")));
  const Future<AdWatchResult> shown = currentlyShownAd.emplace();
  RaiseRewardedAvailability();
  return shown;
}

void MediationAdProvider::OnRewardedLoaded(const Ad& ad) {
  RaiseRewardedAvailability();
  Log::Info("Rewarded is loaded: {}", ad.ToString());
  attemptLoadRewarded = 0;
}

void MediationAdProvider::OnRewardedLoadFailed(const AdError& error) {
  Log::Warning("Failed to load rewarded: {}. Error : {}", error.adUnitId, error.message);
  rewardedClicked = false;
  retries.Start(Retry(&Self::LoadRewarded, ++attemptLoadRewarded));
}

void MediationAdProvider::OnRewardedDisplayFailed(const Ad& ad, const AdError& error) {
  Log::Warning("Failed to display rewarded: {}. Error : {}", ad.adUnitId, error.message);
  rewardedClicked = false;
  AdWatchIsOverWithResult(AdWatchResult::Closed);
  LoadRewarded();
}

void MediationAdProvider::OnRewardedDisplayed(const Ad& ad) {
  Log::Info("Rewarded is displayed: {}", ad.ToString());
  // A click on an earlier ad must not colour the result of this one.
  rewardedClicked = false;
}

void MediationAdProvider::OnRewardedClicked(const Ad& ad) {
  Log::Info("Rewarded is clicked: {}", ad.ToString());
  // Only noted: a click without the reward still ends as Closed.
  rewardedClicked = true;
}

void MediationAdProvider::OnRewardReceived(const Ad& ad) {
  Log::Info("Reward is received: {}", ad.ToString());
  // A click before the reward gives Clicked; one that comes after it leaves Watched in place.
  watchResult = rewardedClicked ? AdWatchResult::Clicked : AdWatchResult::Watched;
}

void MediationAdProvider::OnRewardedHidden(const Ad& ad) {
  Log::Info("Rewarded is hidden: {}", ad.ToString());
  // Still Closed unless the reward came, so Watched and Clicked both mean that it was earned.
  // Unlike for interstitials, Closed is passed on as it is.
  AdWatchIsOverWithResult(std::exchange(watchResult, AdWatchResult::Closed));
  LoadRewarded();
}

// The banner

void MediationAdProvider::SetUpBanner() {
  const std::string& unitId = settings->BannerAdUnitId();
  if (unitId.empty()) return Log::Warning("Banner AdUnitId Is Empty");

  // The handlers keep only the pointer, so the words must outlive them, as string literals do.
  const auto logAs = [](const char* words) {
    return [words](const Ad& ad) { Log::Info("{} {}", words, ad.ToString()); };
  };
  const BannerAdEvents& events = sdk->banner;
  callbacks += events.LoadedEvent.Subscribe(logAs("Banner is loaded:"));
  callbacks += events.ClickedEvent.Subscribe(logAs("Banner is clicked"));
  callbacks += events.CollapsedEvent.Subscribe(logAs("Banner is collapsed"));
  callbacks += events.ExpandedEvent.Subscribe(logAs("Banner is expanded"));
  callbacks += events.LoadFailedEvent.Subscribe([](const AdError& error) {
    Log::Warning("Failed to load banner: {}, Error : {}", error.adUnitId, error.message);
  });
  ReportRevenueOf(events, AdFormat::Banner);

  sdk->CreateBanner(unitId, BannerPosition::BottomCenter);
  sdk->SetBannerBackgroundColor(unitId, kTransparent);
}

void MediationAdProvider::ShowBanner() {
  if (!settings->BannerAdUnitId().empty()) sdk->ShowBanner(settings->BannerAdUnitId());
}

void MediationAdProvider::HideBanner() {
  // Has to bear repetition: `Advertiser` calls it about once a second while ads are disabled.
  if (!settings->BannerAdUnitId().empty()) sdk->HideBanner(settings->BannerAdUnitId());
}

// Common to all kinds

Coroutine MediationAdProvider::Retry(void (MediationAdProvider::*load)(), int failuresInARow) {
  // Doubles from 2 seconds: failures 1 to 5 wait 2, 4, 8, 16 and 32, and later ones stay at 32. In
  // a very long run the power overflows to infinity and the minimum still holds.
  co_await WaitRealSeconds(std::min(std::ldexp(1.0f, failuresInARow), kMaxDelaySeconds));
  (this->*load)();
}

void MediationAdProvider::ReportRevenueOf(const AdEvents& events, AdFormat format) {
  // The format is captured, as it comes from the group of events and not from the ad; the country
  // is read when the payment arrives.
  callbacks += events.RevenuePaidEvent.Subscribe([this, format](const Ad& ad) {
    RevenueReceivedEvent.Raise({.network = kNetworkName,
                                .source = ad.networkName,
                                .placement = ad.placement,
                                .adNetworkPlacement = ad.networkPlacement,
                                .adUnitId = ad.adUnitId,
                                .creativeId = ad.creativeId,
                                .adFormat = format,
                                .currency = "USD",
                                .value = ad.revenue,
                                .country = sdk->Configuration().countryCode});
  });
}

// Does nothing when no show is open, so a second ending for the same show is dropped.
void MediationAdProvider::CompleteShow(AdWatchResult result) {
  // Forgotten first: whoever waits for it may ask for the next ad at once.
  if (const auto shown = std::exchange(currentlyShownAd, std::nullopt)) shown->Complete(result);
}

// The show's future is completed before the availability is raised, and both kinds are raised
// whichever was shown.
void MediationAdProvider::AdWatchIsOverWithResult(AdWatchResult result) {
  CompleteShow(result);
  RaiseRewardedAvailability();
  RaiseInterstitialAvailability();
}

}  // namespace Corvane::Ads::Mediation
