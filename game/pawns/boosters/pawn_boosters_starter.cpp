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
  whileEnabled +=
      signalBus->Subscribe<ReinforcementLeft>([this] { OnUseEnded(pawnsService->GetReinforcement()); });
  whileEnabled += signalBus->Subscribe<SpeedUpEnd>([this] { OnUseEnded(pawnsService->GetSpeedUp()); });
}

void PawnBoostersStarter::Start() {
  if (tutorialSave->IsNodeFinished(reinforcementTrigger))
    StartRoutine(Offer(pawnsService->GetReinforcement(), secondDelay));
  if (tutorialSave->IsNodeFinished(speedUpTrigger))
    StartRoutine(Offer(pawnsService->GetSpeedUp(), 2 * secondDelay));
}

void PawnBoostersStarter::OnUseEnded(ABooster& booster) {
  booster.SetAvailable(false, /*free=*/false);
  StartRoutine(Offer(booster, 0));
}

Coroutine PawnBoostersStarter::Offer(Ref<ABooster> booster, float delaySeconds) {
  if (delaySeconds > 0) co_await WaitSeconds(delaySeconds);
  co_await WaitRewardedVideos(*advertiser, *premium);
  booster->SetAvailable(true, /*free=*/false);
}

}  // namespace Corvane::Tarnwick
