#pragma once

#include "engine/scene/coroutine.h"

namespace Corvane::Ads {
class IAdvertiser;
}

namespace Corvane::Tarnwick {

class AirdropPopup;
class AirdropSettings;
class Base;
class CraftsService;
class PremiumAdsDisabler;

class IAirdropScheduler {
 public:
  virtual ~IAirdropScheduler() = default;
  /// Ends when the next flight may start.
  virtual Coroutine UntilFlight() = 0;
};

class RandomAirdropScheduler : public IAirdropScheduler {
 public:
  void Init(const AirdropSettings& airdropSettings) { settings = &airdropSettings; }
  Coroutine UntilFlight() override;

 private:
  const AirdropSettings* settings = nullptr;
};

/// Holds the airplane back until a player could make use of it.
class AirdropRestrictionsService {
 public:
  void Init(AirdropPopup& airdropPopup, const AirdropSettings& airdropSettings, Base& playerBase,
            CraftsService& crafts, Ads::IAdvertiser& ads, PremiumAdsDisabler& disabler);

  /// Waits for each condition in turn; one that has held is not looked at again.
  Coroutine WaitForRestrictions();

 private:
  bool HasCraftedStorage() const;

  AirdropPopup* popup = nullptr;
  const AirdropSettings* settings = nullptr;
  Base* base = nullptr;
  CraftsService* craftsService = nullptr;
  Ads::IAdvertiser* advertiser = nullptr;
  PremiumAdsDisabler* premiumDisabler = nullptr;
};

}  // namespace Corvane::Tarnwick
