#pragma once

#include "engine/scene/coroutine.h"
#include "engine/services/ad_mediation.h"
#include "framework/ads/ad_types.h"

namespace Corvane::Ads::Mediation {

class MediationAdsSettings;

/// Ads from the mediation service. It keeps one ad of each kind loaded, retries failed loads for ever, and
/// turns the service's callbacks into one result per show. A new show closes one that is still pending.
class MediationAdProvider : public IAdProvider {
 public:
  void Init(const MediationAdsSettings& adsSettings);
  void Start() override;

  bool HasRewardedVideos() const override;
  bool HasInterstitialVideos() const override;
  bool HasRewardedVideoAndNotCapped(std::string_view) override { return HasRewardedVideos(); }
  bool HasInterstitialAndNotCapped(std::string_view) override { return HasInterstitialVideos(); }

  Future<AdWatchResult> ShowInterstitialAd(Placement placement) override;
  Future<AdWatchResult> ShowRewardedAd(Placement placement) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  using Ad = Corvane::AdInfo;

  void SetUpInterstitials();
  void LoadInterstitial();
  void OnInterstitialLoaded(const Ad& ad);
  void OnInterstitialLoadFailed(const AdError& error);
  void OnInterstitialDisplayFailed(const Ad& ad, const AdError& error);
  void OnInterstitialClicked(const Ad& ad);
  void OnInterstitialHidden(const Ad& ad);

  void SetUpRewarded();
  void LoadRewarded();
  void OnRewardedLoaded(const Ad& ad);
  void OnRewardedLoadFailed(const AdError& error);
  void OnRewardedDisplayFailed(const Ad& ad, const AdError& error);
  void OnRewardedDisplayed(const Ad& ad);
  void OnRewardedClicked(const Ad& ad);
  void OnRewardReceived(const Ad& ad);
  void OnRewardedHidden(const Ad& ad);

  void SetUpBanner();

  Coroutine Retry(void (MediationAdProvider::*load)(), int failuresInARow);
  void ReportRevenueOf(const AdEvents& events, AdFormat format);
  void CompleteShow(AdWatchResult result);
  void AdWatchIsOverWithResult(AdWatchResult result);
  void RaiseInterstitialAvailability() {
    InterstitialAdAvailabilityChangedEvent.Raise(HasInterstitialVideos());
  }
  void RaiseRewardedAvailability() { RewardedAdAvailabilityChangedEvent.Raise(HasRewardedVideos()); }

  const MediationAdsSettings* settings = nullptr;
  IAdMediation* sdk = nullptr;
  int attemptLoadInterstitial = 0;
  int attemptLoadRewarded = 0;
  std::optional<Future<AdWatchResult>> currentlyShownAd;
  /// What the ad on screen has earned so far.
  AdWatchResult watchResult = AdWatchResult::Closed;
  bool rewardedClicked = false;
  Connections callbacks;
  Routines retries;
};

}  // namespace Corvane::Ads::Mediation
