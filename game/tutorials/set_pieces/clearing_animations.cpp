/*
 * Plays single tweens, or one short sequence for the tree, that move, tip or shrink an object out
 * of the way. Each routine returns when its tween has ended.
 */
#include "game/tutorials/set_pieces/clearing_animations.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

Coroutine ScaleOut::PlayRoutine() { co_await Tweens::Scale(*visuals, 0, duration).SetEase(ease); }

Coroutine PileDecayAnimation::PlayRoutine() {
  co_await Tweens::MoveBy(*junkpile, kUp * yOffset, animationTime).SetEase(Ease::InSine);
}

Coroutine FallingTreeAnimation::PlayRoutine() {
  constexpr float kTotterSeconds = 0.5f;
  // The depth is worked out here, before the fall: a root at height 1 with a `fadeOffset` of 3
  // ends at -2.
  co_await Sequence(*this)
      .AppendInterval(kTotterSeconds)
      .Append(Tweens::RotateBy(*treeRoot, kRight, fallRotation, fallDuration).SetEase(Ease::OutBounce))
      .AppendInterval(fadeDelay)
      .Append(Tweens::LocalMoveY(*treeRoot, treeRoot->LocalPosition().y - fadeOffset, fadeDuration));
}

Coroutine MoveTo::PlayRoutine() {
  co_await Tweens::Move(*visuals, target->Position(), duration).SetEase(ease);
}

Coroutine DumpsterFallingAnimation::PlayRoutine() {
  co_await Tweens::RotateBy(*hinge, kRight, fallRotation, fallDuration).SetEase(fallEase);
}

}  // namespace Corvane::Tarnwick
