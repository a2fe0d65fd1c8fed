/*
 * Plays a scripted chase as one coroutine over several tween sequences, some awaited and some left
 * to run. The flight sequence triggers the roar, the animator reports the roar's end to
 * OnStateExit, and the flag set there lets PlayRoutine go on to the chase. Travel underlies the
 * flights and the runs. The endless tweens of StartHovering stay in `hovering` until the end of
 * RunOff kills them.
 */
#include "game/tutorials/set_pieces/tyrannosaurus_drone_animation.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_block.h"
#include "engine/tween/tweens.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/tools/sample_path.h"

namespace Corvane::Tarnwick {

// Travel divides a path's length by its speed, so a speed of zero would leave it without a finite
// wait.
void TyrannosaurusDroneAnimation::Validate() const {
  for (const auto& [field, value] : {std::pair{"turbulenceDuration", turbulenceDuration},
                                     {"dronePropellerSpeed", dronePropellerSpeed},
                                     {"droneTakeoffSpeed", droneTakeoffSpeed},
                                     {"droneBaitSpeed", droneBaitSpeed},
                                     {"droneGetawaySpeed", droneGetawaySpeed},
                                     {"dinoFirstRunSpeed", dinoFirstRunSpeed},
                                     {"dinoSecondRunSpeed", dinoSecondRunSpeed}})
    CheckField(value > 0, field, "must be above 0");
}

void TyrannosaurusDroneAnimation::OnEnable() { callbacksService->Subscribe(*dinoAnimator, *this); }

void TyrannosaurusDroneAnimation::OnDisable() {
  if (dinoAnimator) callbacksService->Unsubscribe(*dinoAnimator);
}

void TyrannosaurusDroneAnimation::OnStateExit(int, const std::string& animationKey) {
  if (animationKey == dinoRoarTriggerKey) dinoRoarAnimationEnded = true;
}

Coroutine TyrannosaurusDroneAnimation::PlayRoutine() {
  constexpr float kHoldSeconds = 1;

  co_await Introduce(dinoRoot);
  cameraOperator->LockCamera(kHoldSeconds).LockControl().Push();
  StartHovering();
  // Cleared before the roar can be triggered: left set by an earlier play, it would end the wait
  // below at once.
  dinoRoarAnimationEnded = false;
  TakeOffAndBait();
  co_await WaitUntil([this] { return dinoRoarAnimationEnded; });

  dinoAnimator->SetBool(dinoWalkTriggerKey, true);
  // Not awaited, so the drone and the dinosaur set off together, and the barricade falls once the
  // dinosaur's run is over.
  Travel(droneRoot, droneGetawayPath, droneGetawaySpeed, droneGetawayLookAtFactor, droneGetawayOffset);
  co_await Travel(dinoRoot, dinoFirstPath, dinoFirstRunSpeed, dinoFirstRunLookAtFactor);

  obstacleAnimator->SetTrigger(obstacleFallTrigger);
  Shake(ShakeType::Small);
  Explode();
  RunOff();
}

// The body bobs in local space while the flights move droneRoot. With a strength of 0.2 and a
// duration of 1.5, it rises by 0.2 and is back after 3 seconds.
void TyrannosaurusDroneAnimation::StartHovering() {
  hovering.push_back(Tweens::LocalMoveBy(*droneBody, kUp * turbulenceStrength, turbulenceDuration)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(Tween::kForever, LoopType::Yoyo));

  const auto spin = [this](Object& propeller, float degrees) {
    // Speed based, so 360 degrees at 720 a second take half a second. Linear, so that no turn
    // slows where it joins the next.
    hovering.push_back(Tweens::RotateBy(propeller, kUp, degrees, dronePropellerSpeed)
                           .SetSpeedBased()
                           .SetEase(Ease::Linear)
                           .SetLoops(Tween::kForever));
  };
  for (const Ref<Object>& propeller : propellersClockwise) spin(*propeller, 360);
  for (const Ref<Object>& propeller : propellersCounterclockwise) spin(*propeller, -360);
}

void TyrannosaurusDroneAnimation::TakeOffAndBait() {
  const Sequence flight = Sequence(*this).Append(Takeoff()).Append(Bait());
  // Taken before the callbacks go in, so that both offsets count from the end of the baiting. If
  // the flight lasts 6 seconds, a roar offset of -0.5 triggers the roar at 5.5.
  const float seconds = flight.Duration();
  flight.InsertCallback(seconds + dinoRoarOffset, [this] { dinoAnimator->SetTrigger(dinoRoarTriggerKey); })
      .InsertCallback(seconds + dinoRoarShakeOffset, [this] { Shake(ShakeType::Long); });
}

Sequence TyrannosaurusDroneAnimation::Takeoff() {
  return Travel(droneRoot, droneTakeoffPath, droneTakeoffSpeed, std::nullopt, droneTakeoffOffset)
      .Insert(0, Tweens::LocalRotate(*droneRoot, droneTakeoffRotation, droneTakeoffRotationDuration)
                     .SetEase(Ease::InOutBack));
}

Sequence TyrannosaurusDroneAnimation::Bait() {
  return Travel(droneRoot, droneBaitPath, droneBaitSpeed, droneBaitLookAtFactor, droneBaitOffset,
                droneBaitPath->SpeedCurve())
      .Append(Tweens::PunchRotation(*droneRoot, droneBaitRotation, droneBaitRotationDuration,
                                    droneBaitRotationVibrato));
}

void TyrannosaurusDroneAnimation::RunOff() {
  constexpr float kWayClearShare = 0.4f;

  const Sequence run = Travel(dinoRoot, dinoSecondPath, dinoSecondRunSpeed, dinoSecondRunLookAtFactor);
  // In a run of 10 seconds the obstacle is disabled at 4, while the dinosaur is still on its way.
  run.InsertCallback(kWayClearShare * run.Duration(), [this] { obstacle->SetEnabled(false); })
      .AppendCallback([this] {
        // These loop for ever and have to be killed. Emptying the list in the same step leaves it
        // clean for another play.
        for (const Tween& tween : std::exchange(hovering, {})) tween.Kill();
        droneRoot->SetActive(false);
        dinoRoot->SetActive(false);
      });
}

Sequence TyrannosaurusDroneAnimation::Travel(Ref<Object> mover, Ref<SamplePath> path, float speed,
                                             std::optional<float> lookAhead, float offset, Curve ease) {
  // The path tween starts from a callback, and the interval stands in for its length. 12 metres at
  // 4 a second with an offset of -0.5 make 2.5 seconds, so the next step begins before the mover
  // arrives.
  return Sequence(*this)
      .AppendCallback(
          [=] { Tweens::Path(*mover, path->GetWaypoints(), speed, lookAhead).SetSpeedBased().SetEase(ease); })
      .AppendInterval(path->GetLength() / speed + offset);
}

}  // namespace Corvane::Tarnwick
