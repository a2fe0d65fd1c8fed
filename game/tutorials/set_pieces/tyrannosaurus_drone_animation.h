#pragma once

#include "game/foundation/animation/animator_callbacks.h"
#include "game/tutorials/set_pieces/staged_set_piece.h"

namespace Corvane {
class NavObstacle;
}

namespace Corvane::Tarnwick {

class SamplePath;

/// A drone takes off and teases a tyrannosaurus, which roars, chases it through the barricade and runs off.
///
/// The routine returns as the barricade falls. The chase plays on by itself, clears the way and hides them
/// both. Speeds are in metres a second, and an offset is in seconds from the end of its flight.
class TyrannosaurusDroneAnimation : public AStagedSetPiece, public IAnimatorCallbacksReceiver {
 public:
  void Init(AnimatorCallbacksService& service) { callbacksService = &service; }

  Coroutine PlayRoutine() override;
  void OnStateEnter(int, const std::string&) override {}
  void OnStateExit(int animationHash, const std::string& animationKey) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartHovering();
  void TakeOffAndBait();
  void RunOff();
  Sequence Takeoff();
  Sequence Bait();
  /// Launches `mover` along `path` and lasts as long as that takes, plus `offset`.
  Sequence Travel(Ref<Object> mover, Ref<SamplePath> path, float speed, std::optional<float> lookAhead,
                  float offset = 0, Curve ease = {});

  Ref<Object> droneRoot;
  Ref<Object> droneBody;
  Ref<Object> dinoRoot;
  Ref<Animator> dinoAnimator;
  Ref<NavObstacle> obstacle;

  std::vector<Ref<Object>> propellersClockwise;
  std::vector<Ref<Object>> propellersCounterclockwise;
  float turbulenceStrength = 0;
  float turbulenceDuration = 0;
  float dronePropellerSpeed = 0;  ///< Degrees a second.

  Ref<SamplePath> droneTakeoffPath;
  float droneTakeoffSpeed = 0;
  float droneTakeoffOffset = 0;
  Quat droneTakeoffRotation = kNoRotation;
  float droneTakeoffRotationDuration = 0;

  Ref<SamplePath> droneBaitPath;
  float droneBaitSpeed = 0;
  float droneBaitLookAtFactor = 0;
  float droneBaitOffset = 0;
  Vec3 droneBaitRotation{0};
  float droneBaitRotationDuration = 0;
  int droneBaitRotationVibrato = 0;

  Ref<SamplePath> droneGetawayPath;
  float droneGetawaySpeed = 0;
  float droneGetawayLookAtFactor = 0;
  float droneGetawayOffset = 0;

  /// Both the trigger and the key that the roaring state reports.
  std::string dinoRoarTriggerKey;
  std::string dinoWalkTriggerKey;
  /// Both from the end of the baiting.
  float dinoRoarOffset = 0;
  float dinoRoarShakeOffset = 0;

  Ref<SamplePath> dinoFirstPath;
  float dinoFirstRunSpeed = 0;
  float dinoFirstRunLookAtFactor = 0;
  Ref<SamplePath> dinoSecondPath;
  float dinoSecondRunSpeed = 0;
  float dinoSecondRunLookAtFactor = 0;

  Ref<Animator> obstacleAnimator;
  std::string obstacleFallTrigger;

  AnimatorCallbacksService* callbacksService = nullptr;
  /// The turbulence and the propellers.
  std::vector<Tween> hovering;
  bool dinoRoarAnimationEnded = false;

  FIELDS(TyrannosaurusDroneAnimation, (AStagedSetPiece),
         (droneRoot, droneBody, dinoRoot, dinoAnimator, obstacle, propellersClockwise,
          propellersCounterclockwise, turbulenceStrength, turbulenceDuration, dronePropellerSpeed,
          droneTakeoffPath, droneTakeoffSpeed, droneTakeoffRotation, droneTakeoffRotationDuration,
          droneBaitPath, droneBaitSpeed, droneBaitRotation, droneBaitRotationDuration,
          droneBaitRotationVibrato, droneGetawayPath, droneGetawaySpeed, dinoRoarTriggerKey,
          dinoWalkTriggerKey, dinoFirstPath, dinoFirstRunSpeed, dinoSecondPath, dinoSecondRunSpeed,
          obstacleAnimator, obstacleFallTrigger),
         (droneTakeoffOffset, droneBaitLookAtFactor, droneBaitOffset, droneGetawayLookAtFactor,
          droneGetawayOffset, dinoRoarOffset, dinoRoarShakeOffset, dinoFirstRunLookAtFactor,
          dinoSecondRunLookAtFactor));
};

}  // namespace Corvane::Tarnwick
