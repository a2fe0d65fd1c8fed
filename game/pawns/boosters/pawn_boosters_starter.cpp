/*
 * Decides when each booster is on offer. A signal that a use has ended withdraws the booster and
 * starts a new offer routine, and `Start` does the same for boosters whose tutorial node is
 * finished, after a delay. Both routines then wait for the ad condition before making the booster
 * available, never as a free one.
 */
#include "game/pawns/boosters/pawn_boosters_starter.h"

#include "engine/inject/signal_bus.h"
#include "game/economy/ads/wait_videos.h"
#include "game/foundation/signals.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/saves/tutorial_save.h"

namespace Corvane::Tarnwick {

void PawnBoostersStarter::Init(PawnsService& pawns, Ads::IAdvertiser& ads, SignalBus& bus,
                               const ITutorialSave& tutorials, const PremiumAdsDisabler& disabler) {
  pawnsService = &pawns;
  advertiser = &ads;
  signalBus = &bus;
  tutorialSave = &tutorials;
  premium = &disabler;
}

void PawnBoostersStarter::OnEnable() {
  whileEnabled += signalBus->Subscribe<ReinforcementLeft>([this] {
    // Withdrawn at once, so that it is not on offer while the routine waits for an ad.
    pawnsService->GetReinforcement().SetAvailable(false, /*free=*/false);
    StartRoutine(OfferReinforcement(0));
  });
  whileEnabled += signalBus->Subscribe<SpeedUpEnd>([this] {
    pawnsService->GetSpeedUp().SetAvailable(false, /*free=*/false);
    StartRoutine(OfferSpeedUp(0));
  });
}

void PawnBoostersStarter::Start() {
  if (tutorialSave->IsNodeFinished(reinforcementTrigger)) StartRoutine(OfferReinforcement(secondDelay));
  // Twice the delay staggers the offers: with `secondDelay` at 60, they can come after 60 and 120
  // seconds.
  if (tutorialSave->IsNodeFinished(speedUpTrigger)) StartRoutine(OfferSpeedUp(2 * secondDelay));
}

Coroutine PawnBoostersStarter::OfferReinforcement(float delaySeconds) {
  // After a use the delay is 0, and only the ad wait remains.
  if (delaySeconds > 0) co_await WaitSeconds(delaySeconds);
  co_await WaitRewardedVideos(*advertiser, *premium);
  pawnsService->GetReinforcement().SetAvailable(true, /*free=*/false);
}

Coroutine PawnBoostersStarter::OfferSpeedUp(float delaySeconds) {
  co_await WaitSeconds(delaySeconds);
  co_await WaitRewardedVideos(*advertiser, *premium);
  pawnsService->GetSpeedUp().SetAvailable(true, /*free=*/false);
}

}  // namespace Corvane::Tarnwick
