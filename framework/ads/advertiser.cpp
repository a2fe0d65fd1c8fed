/*
 * Stands between the game and one ad provider. Queries ask the provider and fire a signal with the
 * answer; interstitials must first pass the capping and the switch. A show runs as a coroutine
 * that calls the provider, waits for its result, writes it to the history, fires the signals and
 * at last completes the future that the caller holds. `Init` must come before all else, and
 * `Initialize` then starts the provider, the relayed events and a poll for changes.
 */
#include "framework/ads/advertiser.h"

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/ad_history.h"
#include "framework/ads/ad_signals.h"
#include "framework/ads/interstitial_availability.h"
#include "framework/core/utils/routine_provider.h"

namespace Corvane::Ads {
namespace {

constexpr const char* kFallbackPlacement = "BasicInt";
constexpr const char* kBannerPlacement = "default";
constexpr float kPollSeconds = 1;

// An empty name is kept as it is; only a missing one is logged and replaced.
std::string NameOf(Placement placement) {
  if (!placement) Log::Error("Placement was not set");
  return std::string(placement.value_or(kFallbackPlacement));
}

template <class Value>
Connection Relay(const Event<Value>& from, Event<Value>& to) {
  return from.Subscribe(&to, &Event<Value>::Raise);
}

/// Counts a show for as long as it lasts. Without a count it does nothing.
class ShowUnderWay {
 public:
  explicit ShowUnderWay(int* count) : count(count) {
    if (count) ++*count;
  }
  ShowUnderWay(const ShowUnderWay&) = delete;
  ~ShowUnderWay() { End(); }

  void End() {
    // Clearing the pointer lets `End` run twice, by hand and from the destructor, and still
    // subtract once.
    if (count) --*std::exchange(count, nullptr);
  }

 private:
  int* count;
};

}  // namespace

void Advertiser::Init(IAdProvider& adProvider, const IAdCapping& adCapping, const IAdDisabler& adDisabler,
                      IAdsInfoProvider& adsInfo, IRoutineProvider& routines,
                      const IInterstitialAvailability& availability, const AdsConfig& adsConfig,
                      SignalBus& bus) {
  provider = &adProvider;
  capping = &adCapping;
  disabler = &adDisabler;
  history = &adsInfo;
  routineProvider = &routines;
  interstitials = &availability;
  config = &adsConfig;
  signalBus = &bus;
}

void Advertiser::Initialize() {
  provider->Start();
  relays += Relay(provider->RewardedAdAvailabilityChangedEvent, RewardedAdAvailabilityChangedEvent);
  relays += Relay(provider->InterstitialAdAvailabilityChangedEvent, InterstitialAdAvailabilityChangedEvent);
  relays += Relay(provider->RevenueReceivedEvent, RevenueReceivedEvent);
  routineProvider->RunRoutine(PollAvailability());
}

// The first reading is only the baseline and raises nothing. A provider that raises the event
// itself is also relayed, so listeners can hear the same value twice.
Coroutine Advertiser::PollAvailability() {
  bool hadRewarded = HasRewardedVideos();
  while (true) {
    if (HasRewardedVideos() != hadRewarded) {
      hadRewarded = !hadRewarded;
      RewardedAdAvailabilityChangedEvent.Raise(hadRewarded);
    }
    // Looked at on each pass, so a banner goes within about a second of ads being disabled.
    if (disabler->ShouldDisableAds()) HideBanner();
    co_await WaitSeconds(kPollSeconds);
  }
}

bool Advertiser::HasRewardedVideoAndNotCapped(std::string_view placement) {
  const bool isAvailable = provider->HasRewardedVideoAndNotCapped(placement);
  signalBus->Fire(RewardedAdRequested{{placement, isAvailable}});
  return isAvailable;
}

bool Advertiser::HasInterstitialAndNotCapped(std::string_view placement) {
  // Refused here, the query fires no signal, so `InterstitialAdRequested` tells only of those that
  // reached the provider.
  if (capping->IsCapped(placement) || !interstitials->IsAvailable()) return false;
  const bool isAvailable = provider->HasInterstitialAndNotCapped(placement);
  signalBus->Fire(InterstitialAdRequested{{placement, isAvailable}});
  return isAvailable;
}

bool Advertiser::HasInterstitialAndNotCapped(std::string_view placement, int level) {
  return level >= config->levelToShowAd && HasInterstitialAndNotCapped(placement);
}

// Whoever hears how a show ended finds it over: a failure ends it as well as a result does.
template <class Started, class Watched>
Coroutine Advertiser::Show(ProviderShow show, std::string placement, Future<AdWatchResult> outcome,
                           int* underWay) {
  AdWatchResult result;
  try {
    // A throw below destroys this before the handler runs, so a failed show is already counted out
    // when `outcome` fails.
    ShowUnderWay counted(underWay);
    const Future<AdWatchResult> shown = (provider->*show)(placement);
    signalBus->Fire(Started{{placement}});
    result = co_await shown;
    // Counted out before anyone is told, so listeners find `IsShowingRewardedAd` false, unless
    // another show is still open.
    counted.End();
    // Registered before the signal, so a listener that asks for an interstitial already meets the
    // new cap.
    history->RegisterAdWatch(placement, result);
    signalBus->Fire(Watched{{placement, result}});
  } catch (const std::exception&) {
    co_return outcome.Fail(std::current_exception());
  }
  outcome.Complete(result);
}

Future<AdWatchResult> Advertiser::ShowInterstitialAd(Placement placement) {
  // Leaves no trace in the signals or the history.
  if (disabler->ShouldDisableAds()) return Future<AdWatchResult>::Completed(AdWatchResult::Disabled);
  const Future<AdWatchResult> outcome;
  shows.Start(Show<InterstitialAdStarted, InterstitialAdWatched>(&IAdProvider::ShowInterstitialAd,
                                                                 NameOf(placement), outcome, nullptr));
  return outcome;
}

Future<AdWatchResult> Advertiser::ShowRewardedAd(Placement placement) {
  const Future<AdWatchResult> outcome;
  shows.Start(Show<RewardedAdStarted, RewardedAdWatched>(&IAdProvider::ShowRewardedAd, NameOf(placement),
                                                         outcome, &rewardedShowsUnderWay));
  return outcome;
}

void Advertiser::ShowBanner() {
  const bool isAllowed = config->showBanner && !disabler->ShouldDisableAds();
  signalBus->Fire(BannerRequested{{kBannerPlacement, isAllowed}});
  if (!isAllowed) return;
  provider->ShowBanner();
  signalBus->Fire(BannerStarted{{kBannerPlacement}});
  // Nothing waits for a banner to end, so this follows the start at once.
  signalBus->Fire(BannerWatched{kBannerPlacement});
}

void Advertiser::ShowBanner(int level) {
  // With `levelToShowBanner` at 3, level 2 only reports a refused request and level 3 takes the
  // full path.
  if (level >= config->levelToShowBanner) return ShowBanner();
  signalBus->Fire(BannerRequested{{kBannerPlacement, false}});
}

}  // namespace Corvane::Ads
