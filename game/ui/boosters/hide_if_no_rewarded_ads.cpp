/*
 * Shows or hides a booster button through its canvas group, in one endless coroutine that begins
 * in Start. The subclasses only answer whether their booster is free and whether hiding must wait.
 */
#include "game/ui/boosters/hide_if_no_rewarded_ads.h"

#include "engine/ui/canvas_group.h"
#include "framework/ads/advertiser.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"

namespace Corvane::Tarnwick {

void AHideIfNoRewardedAds::Init(Ads::IAdvertiser& advertiser, const PremiumAdsDisabler& disabler,
                                PawnsService& service) {
  ads = &advertiser;
  adsDisabler = &disabler;
  pawnsService = &service;
}

Coroutine AHideIfNoRewardedAds::FollowAdsRoutine() {
  while (true) {
    co_await WaitUntil([this] { return CanPay(); });
    SetShown(true);
    while (CanPay()) co_await WaitSeconds(tickDelay);
    // With no way left to pay, the button still stays up until the booster lets go, so a running
    // countdown is not cut off.
    co_await WaitUntil([this] { return !SuspendHide(); });
    SetShown(false);
  }
}

bool AHideIfNoRewardedAds::CanPay() const {
  return IsFree() || ads->HasRewardedVideoAndNotCapped("") || adsDisabler->ShouldDisable();
}

void AHideIfNoRewardedAds::SetShown(bool shown) {
  // Only the canvas group changes; no object is deactivated, so the routine can go on to show the
  // button again.
  canvasGroup->SetAlpha(shown ? 1 : 0);
  canvasGroup->SetInteractable(shown);
}

bool HideSpeedup::SuspendHide() const { return pawnsService->GetSpeedUp().Enabled(); }

bool HideSpeedup::IsFree() const { return pawnsService->GetSpeedUp().AdsFree(); }

bool HideReinforcement::IsFree() const { return pawnsService->GetReinforcement().AdsFree(); }

bool HideReinforcement::SuspendHide() const {
  // Present, Leaving and Unavailable all hold off the hiding.
  return pawnsService->GetReinforcement().State() != Reinforcement::EState::Absent;
}

}  // namespace Corvane::Tarnwick
