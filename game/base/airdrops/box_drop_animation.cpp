/*
 * Moves and grows the target in one sequence, where the growth starts `scaleDelay` after the
 * movement, and hides it when both have ended.
 */
#include "game/base/airdrops/box_drop_animation.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

Coroutine BoxDropAnimation::PlayRoutine() {
  target->SetPosition(from->Position());
  target->SetLocalScale(Vec3(0));
  target->SetActive(true);
  co_await Sequence(*this)
      .Insert(0, Tweens::Move(*target, to->Position(), movementDuration).SetEase(movementEase))
      .Insert(scaleDelay, Tweens::Scale(*target, 1, scaleDuration).SetEase(scaleEase));
  target->SetActive(false);
}

}  // namespace Corvane::Tarnwick
