#pragma once

#include <string>

#include "framework/ads/advertiser.h"
#include "game/economy/ads/premium_ads_disabler.h"

namespace Corvane::Tarnwick {

/// Waits until a rewarded ad can be shown, or none is needed. It asks every frame, and analytics hears of
/// each question unless the placement is empty.
class WaitRewardedVideos : public Wait {
 public:
  WaitRewardedVideos(Ads::IAdvertiser& advertiser, const PremiumAdsDisabler& premium,
                     std::string placement = "")
      : advertiser(advertiser), premium(premium), placement(std::move(placement)) {}

  bool IsOver() override {
    return advertiser.HasRewardedVideoAndNotCapped(placement) || premium.ShouldDisable();
  }

 private:
  bool IsOverAtOnce() override { return IsOver(); }

  Ads::IAdvertiser& advertiser;
  const PremiumAdsDisabler& premium;
  std::string placement;
};

class WaitInterstitialVideos : public Wait {
 public:
  explicit WaitInterstitialVideos(Ads::IAdvertiser& advertiser, std::string placement = "")
      : advertiser(advertiser), placement(std::move(placement)) {}

  bool IsOver() override { return advertiser.HasInterstitialAndNotCapped(placement); }

 private:
  bool IsOverAtOnce() override { return IsOver(); }

  Ads::IAdvertiser& advertiser;
  std::string placement;
};

}  // namespace Corvane::Tarnwick
