/*
 * Plays out the life of an ad with coroutines. Loading puts a unit's id into the `Stock` of its
 * kind, and showing takes it out again and opens a card. `Load`, `Show` and `FinishInitializing`
 * wait a frame before they raise anything, which keeps events out of the call that led to them.
 * `isInitialized`, `hasAds` and `isShowingAd` are shared by all kinds of ad.
 */
#include "engine/services/local_ad_mediation.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/services/house_ad_card.h"

namespace Corvane {
namespace {

AdInfo HouseAd(std::string adUnitId, std::string placement = {}) {
  return {.adUnitId = std::move(adUnitId),
          .placement = std::move(placement),
          .creativeId = "house-ad",
          .networkName = "House",
          .networkPlacement = "card"};
}

/// In the first scene, which stays while others come and go. Null when the card cannot be made.
Ref<HouseAdCard> OpenCard(bool isRewarded) {
  const auto scenes = Engine::Current().Get<Scenes>().Loaded();
  Ref<HouseAdCard> card;
  if (scenes.empty()) return card;
  Log::Guard([&] {
    card =
        Resources::Current().LoadTemplate<HouseAdCard>("Services/HouseAdCard").Instantiate(*scenes.front());
    card->Play(isRewarded);
  });
  return card;
}

}  // namespace

void LocalAdMediation::Initialize() { routines.Start(FinishInitializing()); }

void LocalAdMediation::LoadInterstitial(const std::string& adUnitId) {
  routines.Start(Load(&interstitials, adUnitId));
}

bool LocalAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
  return interstitials.loadedUnits.contains(adUnitId);
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  routines.Start(Show(&interstitials, &interstitial, HouseAd(adUnitId, placement)));
}

void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
  routines.Start(Load(&rewardedAds, adUnitId));
}

bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
  return rewardedAds.loadedUnits.contains(adUnitId);
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  routines.Start(Show(&rewardedAds, &rewarded, HouseAd(adUnitId, placement)));
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
  routines.Start(Load(&banners, adUnitId));
}

void LocalAdMediation::SetHasAds(bool available) {
  hasAds = available;
  if (hasAds) return;
  for (Stock* stock : {&interstitials, &rewardedAds, &banners}) {
    // The set is emptied before the loads start, so the ads stop being ready at once. The failure
    // itself is reported by `Load`, a frame later.
    for (const std::string& expired : std::exchange(stock->loadedUnits, {}))
      routines.Start(Load(stock, expired));
  }
}

Coroutine LocalAdMediation::FinishInitializing() {
  co_await WaitFrame();
  // The flag is set before the event, so handlers already see `IsInitialized` as true. A second
  // `Initialize` raises nothing.
  if (!std::exchange(isInitialized, true)) InitializedEvent.Raise(configuration);
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
Coroutine LocalAdMediation::Load(Stock* stock, std::string adUnitId) {
  co_await WaitFrame();
  // Read after the wait: what counts is the state in that frame, not at the time of the call.
  if (isInitialized && hasAds) {
    stock->loadedUnits.insert(adUnitId);
    stock->events->LoadedEvent.Raise(HouseAd(adUnitId));
  } else {
    stock->events->LoadFailedEvent.Raise(
        {adUnitId, isInitialized ? "No ad is available" : "Not initialized"});
  }
}

Coroutine LocalAdMediation::Show(Stock* stock, FullScreenAdEvents* events, AdInfo ad) {
  const bool isRewarded = events == &rewarded;
  // The ad is used up even if the show then fails: with `failsToDisplay` set, the first show
  // reports "The ad cannot be shown" and a second "No ad is loaded".
  const bool wasLoaded = stock->loadedUnits.erase(ad.adUnitId) > 0;
  // One card at a time, whatever its kind: a rewarded ad fails to display while an interstitial is
  // open.
  const Ref<HouseAdCard> card = wasLoaded && !failsToDisplay && !isShowingAd ? OpenCard(isRewarded) : nullptr;
  if (!card) {
    co_await WaitFrame();
    events->DisplayFailedEvent.Raise(ad,
                                     {ad.adUnitId, wasLoaded ? "The ad cannot be shown" : "No ad is loaded"});
    co_return;
  }

  isShowingAd = true;
  bool wasWatched = false;
  // Both handlers refer to locals of this coroutine. The connections are declared after
  // `wasWatched`, so they are destroyed before it.
  const Connection watching = card->WatchedEvent.Subscribe([&] { wasWatched = true; });
  const Connection clicking = card->ClickedEvent.Subscribe([&] { events->ClickedEvent.Raise(ad); });
  co_await WaitFrame();
  Log::Guard([&] {
    events->DisplayedEvent.Raise(ad);
    events->RevenuePaidEvent.Raise(ad);
  });

  // Closing the card destroys its object, which empties the reference. That is the only way out of
  // this wait.
  co_await WaitUntil([&] { return !card; });
  // Cleared before the last events, so that a handler of `HiddenEvent` can show the next ad.
  isShowingAd = false;
  // A rewarded ad closed before its countdown ends gives only `HiddenEvent`, and an interstitial
  // gives no reward however long it was open.
  if (isRewarded && wasWatched) Log::Guard([&] { events->RewardReceivedEvent.Raise(ad); });
  events->HiddenEvent.Raise(ad);
}

}  // namespace Corvane
