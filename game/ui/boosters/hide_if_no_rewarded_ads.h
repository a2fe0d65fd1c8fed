#pragma once

#include "engine/scene/component.h"

namespace Corvane {
class CanvasGroup;
}

namespace Corvane::Ads {
class IAdvertiser;
}

namespace Corvane::Tarnwick {

class PawnsService;
class PremiumAdsDisabler;

/// Hides a booster button while there is no rewarded ad to pay with, but never while its booster is at work
/// or on offer for free.
class AHideIfNoRewardedAds : public Component {
 public:
  void Init(Ads::IAdvertiser& advertiser, const PremiumAdsDisabler& disabler, PawnsService& service);

 protected:
  virtual bool SuspendHide() const = 0;
  virtual bool IsFree() const = 0;

  PawnsService* pawnsService = nullptr;

 private:
  void Start() override { StartRoutine(FollowAdsRoutine()); }
  Coroutine FollowAdsRoutine();
  bool CanPay() const;
  void SetShown(bool shown);

  Ref<CanvasGroup> canvasGroup;
  float tickDelay = 2;  ///< Seconds.

  Ads::IAdvertiser* ads = nullptr;
  const PremiumAdsDisabler* adsDisabler = nullptr;

  FIELDS(AHideIfNoRewardedAds, (Component), (canvasGroup), (tickDelay));
};

class HideSpeedup : public AHideIfNoRewardedAds {
 private:
  bool SuspendHide() const override;
  bool IsFree() const override;

  FIELDS(HideSpeedup, (AHideIfNoRewardedAds), (), ());
};

class HideReinforcement : public AHideIfNoRewardedAds {
 private:
  bool SuspendHide() const override;
  bool IsFree() const override;

  FIELDS(HideReinforcement, (AHideIfNoRewardedAds), (), ());
};

}  // namespace Corvane::Tarnwick
