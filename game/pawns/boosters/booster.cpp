/*
 * Times a booster's use twice over: a finish time tells how much is left, and a routine calls
 * `OnTimeUp`.
 */
#include "game/pawns/boosters/booster.h"

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void ABooster::Init(const PawnsSettings& pawnsSettings, SignalBus& bus, Shops::IShop& gameShop) {
  settings = &pawnsSettings;
  signalBus = &bus;
  shop = &gameShop;
}

float ABooster::Countdown() const { return static_cast<float>(std::max(finishSeconds - Time::Now(), 0.0)); }

void ABooster::StartCountdown(float seconds) {
  // Otherwise the earlier routine would still call `OnTimeUp`, cutting the new use short.
  StopCountdown();
  duration = seconds;
  finishSeconds = Time::Now() + seconds;
  countdown = StartRoutine(CountdownRoutine());
}

void ABooster::StopCountdown() {
  countdown.Stop();
  // Makes `Countdown` report 0, while `duration` keeps the last use's length.
  finishSeconds = 0;
}

Coroutine ABooster::CountdownRoutine() {
  co_await WaitSeconds(duration);
  OnTimeUp();
}

}  // namespace Corvane::Tarnwick
