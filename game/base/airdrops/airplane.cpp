/*
 * Steps a time from 0 to 1 through the speed curve and places the airplane at the resulting share
 * of the line. A wanted drop breaks off the plain pass and begins a drop run nearer to the drop
 * point. `isInFlight` covers the pass and all its runs, which keeps `Launch` from starting a
 * second flight over the first.
 */
#include "game/base/airdrops/airplane.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void Airplane::Validate() const {
  // The length is a divisor in the fractions and in the step of `Move`.
  CheckField(Length() > 0, "to", "must lie apart from \"from\"");
  CheckField(DropFraction() < 1, "dropPoint", "must lie before \"to\"");
  CheckField(baseSpeed > 0, "baseSpeed", "must be above 0");
}

float Airplane::DropFraction() const { return glm::distance(From(), dropPoint->Position()) / Length(); }

void Airplane::Start() {
  // A flight launched before `Start` keeps its place.
  if (!InFlight()) Owner().SetPosition(From());
  Owner().SetRotation(LookRotation(To() - From()));
}

void Airplane::Launch() {
  if (!InFlight()) StartRoutine(Fly());
}

void Airplane::SkipToDrop() {
  isDropWanted = true;
  Launch();
}

Coroutine Airplane::Fly() {
  isInFlight = true;
  Collider& tapTarget = Owner().Get<Collider>();
  tapTarget.SetEnabled(true);
  Log::Info("dropF = {}, skipF = {}", DropFraction(), SkipFraction());
  // If the drop was wanted before the launch, this ends at its first step, before the airplane is
  // placed.
  co_await Move(0, 1, [this](float) { return isDropWanted; });

  while (isDropWanted) {
    tapTarget.SetEnabled(false);
    co_await DropRun();
  }
  // Cleared before the event, so that a handler can launch again.
  isInFlight = false;
  FlightCompleteEvent.Raise();
}

Coroutine Airplane::DropRun() {
  bool hasDropped = false;
  const auto dropOnce = [&] {
    if (std::exchange(hasDropped, true)) return;
    // Cleared before the event, so that a drop wanted by a handler, or later in this run, gets a
    // run of its own.
    isDropWanted = false;
    AboveDropPointEvent.Raise();
  };
  co_await Move(SkipFraction(), 1, [&](float fraction) {
    if (fraction >= DropFraction()) dropOnce();
    return false;
  });
  // The last step, or the curve, may have stopped short of the drop point.
  dropOnce();
}

Coroutine Airplane::Move(float fromTime, float toTime, std::function<bool(float)> shouldExit) {
  Log::Info("Airplane.Move() : fFrom = {}, fTo = {}", fromTime, toTime);
  // On a line of 100 metres at speed 5, a frame of 0.02 seconds adds 0.001, so a full pass takes
  // 20 seconds.
  for (float time = fromTime; time <= toTime; time += baseSpeed / Length() * Time::Delta()) {
    const float fraction = speedCurve.Evaluate(time);
    if (shouldExit(fraction)) break;
    Owner().SetPosition(Lerp(From(), To(), Clamp01(fraction)));
    co_await WaitFrame();
  }
}

}  // namespace Corvane::Tarnwick
