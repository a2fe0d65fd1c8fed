/*
 * Runs an interstitial as one step of a command chain. `Execute` asks the advertiser with the
 * placement and the level number of that moment, and awaits the ad only on a yes; otherwise the
 * coroutine ends without waiting. Subclasses supply just the placement, and `Init` must come
 * before `Execute`.
 */
#pragma once

#include "framework/ads/advertiser.h"
#include "framework/core/commands/command.h"
#include "game/foundation/levels/level_provider.h"

namespace Corvane::Tarnwick {

/// Holds its chain for an interstitial, if one may be shown at the current level.
class ShowAdCommand : public Command {
 public:
  void Init(Ads::IAdvertiser& injectedAdvertiser, const ILevelProvider& levels) {
    advertiser = &injectedAdvertiser;
    levelProvider = &levels;
  }

  Coroutine Execute() override {
    if (advertiser->HasInterstitialAndNotCapped(Placement(), levelProvider->CurrentLevelNumber())) {
      co_await advertiser->ShowInterstitialAd(Placement());
    }
  }

 private:
  virtual std::string_view Placement() const = 0;

  Ads::IAdvertiser* advertiser = nullptr;
  const ILevelProvider* levelProvider = nullptr;
};

class ShowLevelFailedAdCommand : public ShowAdCommand {
  std::string_view Placement() const override { return "LevelFailed"; }
};

class ShowLevelCompletedAdCommand : public ShowAdCommand {
  std::string_view Placement() const override { return "LevelCompleted"; }
};

}  // namespace Corvane::Tarnwick
