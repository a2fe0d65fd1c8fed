#pragma once

#include <optional>
#include <set>

#include "engine/scene/coroutine.h"
#include "engine/scene/engine.h"
#include "engine/services/ad_mediation.h"

namespace Corvane {

/// Stands in for an ad-mediation service, with no network. Its one full-screen ad is the `HouseAdCard`, which
/// earns nothing; its banner loads but has nothing to show. It reports that consent applies.
class LocalAdMediation : public IAdMediation {
 public:
  explicit LocalAdMediation(Engine&) {}

  void SetSdkKey(std::string) override {}
  void Initialize() override;
  bool IsInitialized() const override { return isInitialized; }
  const AdConfiguration& Configuration() const override { return configuration; }
  void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
  void SetIsAgeRestrictedUser(bool isRestricted) override { isAgeRestrictedUser = isRestricted; }

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string&, Color) override {}
  void ShowBanner(const std::string&) override { isBannerShown = true; }
  void HideBanner(const std::string&) override { isBannerShown = false; }

  /// Without ads, those that were loaded expire, which is reported as a failed load, and every load fails.
  void SetHasAds(bool available);

  // For tests to set.
  AdConfiguration configuration{.countryCode = "ZZ", .consentDialogState = ConsentDialogState::Applies};
  bool failsToDisplay = false;

  // For tests to read.
  std::optional<bool> hasUserConsent;
  std::optional<bool> isAgeRestrictedUser;
  bool isBannerShown = false;

 private:
  /// The ads of one kind.
  struct Stock {
    AdEvents* events;
    std::set<std::string> loadedUnits;
  };

  Coroutine FinishInitializing();
  Coroutine Load(Stock* stock, std::string adUnitId);
  Coroutine Show(Stock* stock, FullScreenAdEvents* events, AdInfo ad);

  Stock interstitials{&interstitial};
  Stock rewardedAds{&rewarded};
  Stock banners{&banner};
  bool isInitialized = false;
  bool hasAds = true;
  bool isShowingAd = false;
  Routines routines;
};

}  // namespace Corvane
