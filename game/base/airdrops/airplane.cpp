#include "game/base/airdrops/airplane.h"

#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

void Airplane::Validate() const {
  CheckField(Length() > 0, "to", "must lie apart from \"from\"");
  CheckField(DropFraction() < 1, "dropPoint", "must lie before \"to\"");
  CheckField(baseSpeed > 0, "baseSpeed", "must be above 0");
}

float Airplane::DropFraction() const { return glm::distance(From(), dropPoint->Position()) / Length(); }

void Airplane::Start() {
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
  co_await Move(0, 1, /*yieldsToDrop=*/true);

  while (isDropWanted) {
    tapTarget.SetEnabled(false);
    co_await Move(SkipFraction(), DropFraction(), /*yieldsToDrop=*/false);
    isDropWanted = false;
    AboveDropPointEvent.Raise();
    co_await Move(flightTime, 1, /*yieldsToDrop=*/false);
  }
  isInFlight = false;
  FlightCompleteEvent.Raise();
}

Coroutine Airplane::Move(float startTime, float endFraction, bool yieldsToDrop) {
  for (flightTime = startTime; flightTime <= 1; flightTime += baseSpeed / Length() * Time::Delta()) {
    if (yieldsToDrop && isDropWanted) break;
    const float fraction = Clamp01(speedCurve.Evaluate(flightTime));
    Owner().SetPosition(Lerp(From(), To(), fraction));
    if (fraction >= endFraction) break;
    co_await WaitFrame();
  }
}

void AirplanePassives::Validate() const {
  CheckField(propellerSpeed > 0, "propellerSpeed", "must be above 0");
  CheckField(bodyBobDuration > 0, "bodyBobDuration", "must be above 0");
}

void AirplanePassives::Start() {
  Tweens::RotateBy(*propeller, kForward, 360, 360 / propellerSpeed)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);

  body->SetLocalRotation(AngleAxis(-bodyBobAmount, kForward));
  Tweens::LocalRotate(*body, AngleAxis(bodyBobAmount, kForward), bodyBobDuration)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Corvane::Tarnwick
