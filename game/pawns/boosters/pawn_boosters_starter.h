#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Corvane {
class SignalBus;
namespace Ads {
class IAdvertiser;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ITutorialSave;
class PawnsService;
class PremiumAdsDisabler;

/// Offers each booster again: after a use has ended, and at the start once the tutorial has introduced it.
/// An offer waits until a rewarded ad can be shown, or none is needed.
class PawnBoostersStarter : public Component {
 public:
  void Init(PawnsService& pawns, Ads::IAdvertiser& ads, SignalBus& bus, const ITutorialSave& tutorials,
            const PremiumAdsDisabler& disabler);

  const std::string& ReinforcementTrigger() const { return reinforcementTrigger; }
  const std::string& SpeedUpTrigger() const { return speedUpTrigger; }

 private:
  void OnEnable() override;
  void Start() override;

  Coroutine OfferReinforcement(float delaySeconds);
  Coroutine OfferSpeedUp(float delaySeconds);

  /// The identifiers of the tutorial nodes that introduce the boosters.
  std::string reinforcementTrigger;
  std::string speedUpTrigger;
  /// Seconds from the start to the first offer, and from that to the second.
  float secondDelay = 0;

  PawnsService* pawnsService = nullptr;
  Ads::IAdvertiser* advertiser = nullptr;
  SignalBus* signalBus = nullptr;
  const ITutorialSave* tutorialSave = nullptr;
  const PremiumAdsDisabler* premium = nullptr;

  FIELDS(PawnBoostersStarter, (Component), (reinforcementTrigger, speedUpTrigger, secondDelay), ());
};

}  // namespace Corvane::Tarnwick
