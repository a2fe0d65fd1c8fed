/*
 * Sells items for a rewarded ad. `Buy` settles at once when ads are disabled or none can be shown;
 * otherwise a routine reports the outcome after the ad.
 */
#include "game/economy/currencies/buyers.h"

#include "framework/ads/advertiser.h"
#include "game/economy/ads/premium_ads_disabler.h"

namespace Corvane::Tarnwick {

void AdCurrencyBuyer::Init(Ads::IAdvertiser& injectedAdvertiser, const PremiumAdsDisabler& premiumDisabler) {
  advertiser = &injectedAdvertiser;
  premium = &premiumDisabler;
}

bool AdCurrencyBuyer::CanBuy(const Shops::ShopItem& item) {
  return advertiser->HasRewardedVideoAndNotCapped(ToPlacement(item));
}

void AdCurrencyBuyer::Buy(Shops::ShopItem& item) {
  // Comes before `CanBuy`, so that the item is granted even when no ad is available.
  if (premium->ShouldDisable()) return OnItemBoughtSucceeded(item);
  if (!CanBuy(item)) return OnItemBoughtFailed(item);
  purchases.Start(WatchAdRoutine(&item));
}

// The item is used again after the wait, so it must outlive the ad.
Coroutine AdCurrencyBuyer::WatchAdRoutine(Shops::ShopItem* item) {
  const Ads::AdWatchResult result = co_await advertiser->ShowRewardedAd(ToPlacement(*item));
  if (result == Ads::AdWatchResult::Watched || result == Ads::AdWatchResult::Clicked) {
    OnItemBoughtSucceeded(*item);
  } else {
    OnItemBoughtFailed(*item);
  }
}

}  // namespace Corvane::Tarnwick
