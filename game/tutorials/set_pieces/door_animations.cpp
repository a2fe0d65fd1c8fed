#include "game/tutorials/set_pieces/door_animations.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

namespace {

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

}  // namespace Corvane::Tarnwick
