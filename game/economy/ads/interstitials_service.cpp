/*
 * Runs one long coroutine that waits for a crafted level and a first available ad, then repeats a
 * delay, a countdown and an ad. Rewarded ads reach it through the signal bus and push the next
 * countdown back. When a disabler applies, the loop ends for good, as nothing here starts it
 * again.
 */
#include "game/economy/ads/interstitials_service.h"

#include "engine/inject/signal_bus.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/ad_signals.h"
#include "framework/ads/advertiser.h"
#include "game/base/crafting/crafts_service.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/foundation/settings/interstitials.h"
#include "game/foundation/tools/clock_stop.h"

namespace Corvane::Tarnwick {
namespace {

constexpr std::string_view kPlacement = "gameplay";

}  // namespace

void InterstitialsService::Init(SignalBus& bus, const Interstitials& interstitials, CraftsService& crafts,
                                Ads::IAdvertiser& injectedAdvertiser, const Ads::IAdDisabler& adDisabler,
                                const PremiumAdsDisabler& premiumDisabler) {
  settings = &interstitials;
  craftsService = &crafts;
  advertiser = &injectedAdvertiser;
  disabler = &adDisabler;
  premium = &premiumDisabler;
  whileAlive += bus.Subscribe<Ads::RewardedAdWatched>(this, &InterstitialsService::OnRewardedAdWatched);
}

Coroutine InterstitialsService::InterstitialRoutine() {
  co_await WaitUntil([this] { return craftsService->IsLevelCrafted(settings->craftRequirement); });
  while (!advertiser->HasInterstitialVideos()) co_await WaitSeconds(settings->retryDelay);

  while (!HasDisabler()) {
    co_await WaitSeconds(settings->baseDelay);
    // Ads may have been turned off during the long delay, so this is asked again before a
    // countdown appears.
    if (HasDisabler()) break;
    co_await WaitOutRewardedOffset();
    co_await CountDown();
    // Asked only after the countdown, since a rewarded ad may have opened meanwhile. If the answer
    // is no, this round passes without an ad and the next full delay begins.
    if (!advertiser->IsShowingRewardedAd() && advertiser->HasInterstitialAndNotCapped(kPlacement)) {
      co_await ShowAd();
    }
  }
  Log::Info("Interstitial ads are turned off");
}

Coroutine InterstitialsService::WaitOutRewardedOffset() {
  if (!rewardedSeconds) co_return;
  const auto secondsSince = static_cast<float>(Time::Now() - *rewardedSeconds);
  // With an offset of 60, a rewarded ad 45 seconds ago leaves 15 to wait; one 80 seconds ago
  // leaves none.
  co_await WaitSeconds(std::max(0.0f, settings->minRewardedOffset - secondsSince));
}

Coroutine InterstitialsService::CountDown() {
  const double from = Time::Now();
  while (slider < 1) {
    // With a duration of 4, one second gives 0.25. The clamp makes the value land on exactly 1,
    // which is shown for a frame before the loop ends.
    slider = Clamp01(static_cast<float>(Time::Now() - from) / settings->sliderDuration);
    co_await WaitFrame();
  }
  // Back to 0 before the ad, which also hides the popup.
  slider = 0;
}

Coroutine InterstitialsService::ShowAd() {
  // Lives until the coroutine ends, so the clock stays stopped across the wait, whether the ad
  // succeeds or fails.
  const ClockStop stop;
  try {
    co_await advertiser->ShowInterstitialAd(kPlacement);
  } catch (const std::exception& failure) {
    // Caught here so that a failed ad does not end the whole schedule.
    Log::Exception(failure);
  }
  rewardedSeconds.reset();
}

bool InterstitialsService::HasDisabler() const {
  return disabler->ShouldDisableAds() || premium->ShouldDisable();
}

void InterstitialsService::OnRewardedAdWatched(const Ads::RewardedAdWatched& ad) {
  // Other results leave the earlier time as it was and delay nothing.
  if (ad.result == Ads::AdWatchResult::Watched || ad.result == Ads::AdWatchResult::Clicked) {
    rewardedSeconds = Time::Now();
  }
}

}  // namespace Corvane::Tarnwick
