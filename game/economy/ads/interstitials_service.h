#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Corvane {
class SignalBus;
namespace Ads {
class IAdDisabler;
class IAdvertiser;
struct RewardedAdWatched;
}  // namespace Ads
}  // namespace Corvane

namespace Corvane::Tarnwick {

class CraftsService;
class Interstitials;
class PremiumAdsDisabler;

/// Offers an interstitial at a steady rhythm of game time, each after a short countdown, until ads are turned
/// off. The clock stands still while one is on screen, and none is shown over a rewarded ad.
class InterstitialsService : public Component {
 public:
  void Init(SignalBus& bus, const Interstitials& interstitials, CraftsService& crafts,
            Ads::IAdvertiser& injectedAdvertiser, const Ads::IAdDisabler& adDisabler,
            const PremiumAdsDisabler& premiumDisabler);

  /// How far the countdown has come, from 0 to 1; 0 while there is none.
  float Slider() const { return slider; }

  /// The debug console writes it. The schedule does not heed it.
  bool skipAds = true;

 private:
  void Start() override { StartRoutine(InterstitialRoutine()); }

  Coroutine InterstitialRoutine();
  Coroutine WaitOutRewardedOffset();
  Coroutine CountDown();
  Coroutine ShowAd();
  bool HasDisabler() const;
  void OnRewardedAdWatched(const Ads::RewardedAdWatched& ad);

  const Interstitials* settings = nullptr;
  CraftsService* craftsService = nullptr;
  Ads::IAdvertiser* advertiser = nullptr;
  const Ads::IAdDisabler* disabler = nullptr;
  const PremiumAdsDisabler* premium = nullptr;

  float slider = 0;
  /// The game time of the last rewarded ad that paid out, unless an interstitial has come since.
  std::optional<double> rewardedSeconds;

  FIELDS(InterstitialsService, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
