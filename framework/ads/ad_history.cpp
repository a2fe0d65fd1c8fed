/*
 * Records finished shows newest first and tells from the latest one whether the capping time is
 * still running.
 */
#include "framework/ads/ad_history.h"

#include <algorithm>

#include "framework/ads/ads_config.h"

namespace Corvane::Ads {

UtcTime AdsInfoProvider::LastAdWatchTime() const {
  return newestFirst.empty() ? kNever : newestFirst.front().watchTime;
}

UtcTime AdsInfoProvider::LastAdWatchTime(std::string_view placement) const {
  // The first match is the latest, as new entries go in at the front.
  const auto newest = std::ranges::find(newestFirst, placement, &AdInfo::placement);
  return newest == newestFirst.end() ? kNever : newest->watchTime;
}

void AdsInfoProvider::RegisterAdWatch(std::string placement, AdWatchResult result) {
  newestFirst.push_front({std::move(placement), Time::UtcNow(), result});
  if (newestFirst.size() > kMaxEntries) newestFirst.pop_back();
}

void AdCapping::Init(const IAdsInfoProvider& adsInfo, const AdsConfig& adsConfig) {
  history = &adsInfo;
  config = &adsConfig;
}

bool AdCapping::IsCapped(std::string_view) const {
  // Strictly less: with 30 seconds, an ad registered 29.9 seconds ago still caps and one 30
  // seconds ago does not.
  return history->TimeSinceLastAdWatched() < std::chrono::duration<double>(config->globalTimeCapping);
}

}  // namespace Corvane::Ads
