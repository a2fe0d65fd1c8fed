#pragma once

#include <string>
#include <string_view>

#include "framework/ads/ad_types.h"

namespace Corvane::Ads {

/// Fired at every query, which may be every frame, so it only borrows its placement for the firing.
struct AdRequested {
  std::string_view placement;
  bool isAdAvailable = false;
};

struct AdStarted {
  std::string placement;
};

/// Fired when a show has ended, however it ended.
struct AdWatched {
  std::string placement;
  AdWatchResult result = AdWatchResult::Watched;
};

struct RewardedAdRequested : AdRequested {};
struct RewardedAdStarted : AdStarted {};
struct RewardedAdWatched : AdWatched {};

struct InterstitialAdRequested : AdRequested {};
struct InterstitialAdStarted : AdStarted {};
struct InterstitialAdWatched : AdWatched {};

struct BannerRequested : AdRequested {};
struct BannerStarted : AdStarted {};
struct BannerWatched {
  std::string placement;
};

}  // namespace Corvane::Ads
