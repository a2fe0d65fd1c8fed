/*
 * Holds the ad service key and the ad unit ids as an asset, with read-only accessors for the code
 * that sets up the ads. The ids can be changed in the asset's data without touching that code.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Corvane::Ads::Mediation {

/// An empty unit id turns that kind of ad off.
class MediationAdsSettings : public Asset {
 public:
  const std::string& SdkKey() const { return sdkKey; }
  const std::string& InterstitialAdUnitId() const { return androidInterstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return androidRewardedAdUnitId; }
  const std::string& BannerAdUnitId() const { return androidBannerAdUnitId; }

 private:
  // This is not an empty string, so an id that still holds it does not count as turned off; only
  // clearing the field does that.
  static constexpr const char* kUnsetId = "dummy_id";

  std::string sdkKey;
  std::string iosInterstitialAdUnitId = kUnsetId;
  std::string iosRewardedAdUnitId = kUnsetId;
  std::string iosBannerAdUnitId = kUnsetId;
  std::string androidInterstitialAdUnitId = kUnsetId;
  std::string androidRewardedAdUnitId = kUnsetId;
  std::string androidBannerAdUnitId = kUnsetId;

  FIELDS(MediationAdsSettings, (Asset), (),
         (sdkKey, iosInterstitialAdUnitId, iosRewardedAdUnitId, iosBannerAdUnitId,
          androidInterstitialAdUnitId, androidRewardedAdUnitId, androidBannerAdUnitId));
};

}  // namespace Corvane::Ads::Mediation
