#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/future.h"

namespace Corvane::Ads {

enum class AdWatchResult { Watched, Closed, NotAvailable, Disabled, NotTimeForAd, OnCooldown, Clicked };
ENUM_NAMES(AdWatchResult, Watched, Closed, NotAvailable, Disabled, NotTimeForAd, OnCooldown, Clicked);

enum class AdFormat { Interstitial, Rewarded, Banner };
ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner);

struct AdRevenueInfo {
  std::string network;
  std::string source;
  std::string placement;
  std::string adNetworkPlacement;
  std::string adUnitId;
  std::string creativeId;
  AdFormat adFormat = AdFormat::Interstitial;
  std::string currency;
  double value = 0;
  std::string country;
};

/// Where in the game an ad is shown. An empty name is a placement like any other; none at all is a mistake.
using Placement = std::optional<std::string_view>;

/// What can be asked of a source of ads. The queries do not allocate, so they may be polled every frame.
class IAdEventTracker {
 public:
  virtual ~IAdEventTracker() = default;

  virtual bool HasRewardedVideos() const = 0;
  virtual bool HasInterstitialVideos() const = 0;
  virtual bool HasRewardedVideoAndNotCapped(std::string_view placement) = 0;
  virtual bool HasInterstitialAndNotCapped(std::string_view placement) = 0;

  virtual Future<AdWatchResult> ShowInterstitialAd(Placement placement) = 0;
  virtual Future<AdWatchResult> ShowRewardedAd(Placement placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  Event<bool> RewardedAdAvailabilityChangedEvent;
  Event<bool> InterstitialAdAvailabilityChangedEvent;
  Event<const AdRevenueInfo&> RevenueReceivedEvent;
};

/// One source of ads. Only the `Advertiser` talks to it.
class IAdProvider : public IAdEventTracker {
 public:
  virtual void Start() = 0;
};

}  // namespace Corvane::Ads
