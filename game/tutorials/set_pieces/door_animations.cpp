/*
 * Turns doors with springy eases, pairs of them side by side in one sequence.
 */
#include "game/tutorials/set_pieces/door_animations.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

namespace {

// The elastic ease swings past the target and settles on it.
Tween Swing(Object& door, Quat to, float seconds) {
  return Tweens::LocalRotate(door, to, seconds).SetEase(Ease::OutElastic);
}

}  // namespace

Coroutine DoorOpeningAnimation::PlayRoutine() { co_await Swing(*door, rotate, openTime); }

Coroutine OpenContainerAnimation::PlayRoutine() {
  co_await Sequence(*this)
      .Append(Swing(*rightDoor, AngleAxis(yRotateRightDoor, kUp), openTime))
      .Join(Swing(*leftDoor, AngleAxis(yRotateLeftDoor, kUp), openTime));
}

Coroutine PoliceOfficeDoorAnimation::PlayRoutine() {
  constexpr float kLeftDoorShare = 0.8f;
  // With a `duration` of 1 s the left door stops at 0.8 s and the right one at 1 s, and the roof
  // goes only after both.
  co_await Sequence(*this)
      .Append(Tweens::RotateBy(*doorRight, kUp, rightAngle, duration).SetEase(Ease::OutBack))
      .Join(Tweens::RotateBy(*doorLeft, kUp, leftAngle, duration * kLeftDoorShare).SetEase(Ease::OutBack));
  roof->SetActive(false);
}

}  // namespace Corvane::Tarnwick
