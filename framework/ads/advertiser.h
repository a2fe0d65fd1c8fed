#pragma once

#include "engine/inject/hooks.h"
#include "engine/scene/coroutine.h"
#include "framework/ads/ad_types.h"

namespace Corvane {
class IRoutineProvider;
class SignalBus;
}  // namespace Corvane

namespace Corvane::Ads {

class AdsConfig;
class IAdCapping;
class IAdDisabler;
class IAdsInfoProvider;
class IInterstitialAvailability;

class IAdvertiser : public IAdEventTracker {
 public:
  using IAdEventTracker::HasInterstitialAndNotCapped;
  /// Also false below the level that `AdsConfig` names.
  virtual bool HasInterstitialAndNotCapped(std::string_view placement, int level) = 0;
  /// From the call that shows it until it is over, however it ends: watched, closed or failed.
  virtual bool IsShowingRewardedAd() const = 0;
};

/// The game's one way to ads. To its provider it adds the no-ads flag, the capping and the switch of
/// interstitials, the history and the ad signals. None of the first three holds back a rewarded ad.
class Advertiser : public IAdvertiser, public IInitializable {
 public:
  void Init(IAdProvider& adProvider, const IAdCapping& adCapping, const IAdDisabler& adDisabler,
            IAdsInfoProvider& adsInfo, IRoutineProvider& routines,
            const IInterstitialAvailability& availability, const AdsConfig& adsConfig, SignalBus& bus);
  void Initialize() override;

  bool HasRewardedVideos() const override { return provider->HasRewardedVideos(); }
  bool HasInterstitialVideos() const override { return provider->HasInterstitialVideos(); }
  bool HasRewardedVideoAndNotCapped(std::string_view placement) override;
  bool HasInterstitialAndNotCapped(std::string_view placement) override;
  bool HasInterstitialAndNotCapped(std::string_view placement, int level) override;
  bool IsShowingRewardedAd() const override { return rewardedShowsUnderWay > 0; }

  Future<AdWatchResult> ShowInterstitialAd(Placement placement) override;
  Future<AdWatchResult> ShowRewardedAd(Placement placement) override;
  void ShowBanner() override;
  void ShowBanner(int level);
  void HideBanner() override { provider->HideBanner(); }

 private:
  using ProviderShow = Future<AdWatchResult> (IAdEventTracker::*)(Placement);

  template <class Started, class Watched>
  Coroutine Show(ProviderShow show, std::string placement, Future<AdWatchResult> outcome, int* underWay);
  Coroutine PollAvailability();

  IAdProvider* provider = nullptr;
  const IAdCapping* capping = nullptr;
  const IAdDisabler* disabler = nullptr;
  IAdsInfoProvider* history = nullptr;
  IRoutineProvider* routineProvider = nullptr;
  const IInterstitialAvailability* interstitials = nullptr;
  const AdsConfig* config = nullptr;
  SignalBus* signalBus = nullptr;
  Connections relays;
  /// Before `shows`, whose routines count themselves out when they are destroyed.
  int rewardedShowsUnderWay = 0;
  Routines shows;
};

}  // namespace Corvane::Ads
