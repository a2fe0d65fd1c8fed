/*
 * Drives vehicles through a fixed chain of points, with shakes, explosions and swaps placed along
 * the way. The bulldozer awaits each leg in turn, while the truck's whole run is one sequence with
 * its crash inserted by time.
 */
#include "game/tutorials/set_pieces/driving_animations.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

Coroutine BulldozerAnimation::PlayRoutine() {
  constexpr int kRumbles = 3;

  co_await Introduce(middleJunkPilePoint);
  co_await DriveTo(*startJunkPilePoint);
  // Nothing is awaited between these, so all three are pushed at once.
  for (int i = 0; i < kRumbles; ++i) Shake(ShakeType::Long);
  Explode();

  co_await DriveTo(*middleJunkPilePoint);
  bulldozerJunkPile->SetActive(true);
  junkPile->SetActive(false);

  co_await DriveTo(*finishJunkPilePoint);
  Explode();

  co_await DriveTo(*lastPoint);
  SwapModels();
}

Tween BulldozerAnimation::DriveTo(const Object& point) {
  // Being speed-based, the tween reads its last argument as metres a second: 30 m at a speed of 5
  // takes 6 s.
  return Tweens::Move(*model, point.Position(), bulldozerSpeed).SetSpeedBased().SetEase(Ease::Linear);
}

Coroutine TruckWoodAnimation::PlayRoutine() {
  // The share of the last move after which the truck is as good as down.
  constexpr float kCrashShare = 0.3f;

  co_await Introduce(lastPoint);
  // The crash is timed from the start of the sequence. With durations of 2, 1 and 1 s it comes at
  // 2 + 1 + 0.3 = 3.3 s, in the middle of the last move.
  co_await Sequence(*this)
      .Append(Tweens::Move(*car, startRotationPoint->Position(), moveDuration).SetEase(Ease::InCubic))
      .Append(Tweens::Move(*car, finishRotationPoint->Position(), rotateOnJunkPileDuration)
                  .SetEase(Ease::OutSine))
      .Join(Tweens::LocalRotate(*car, rotateOnJunkPile, rotateOnJunkPileDuration).SetEase(Ease::OutSine))
      .Append(Tweens::Move(*car, lastPoint->Position(), lastRotateDuration).SetEase(Ease::OutCubic))
      .Join(Tweens::LocalRotate(*car, finishRotate, lastRotateDuration).SetEase(Ease::OutCubic))
      .InsertCallback(moveDuration + rotateOnJunkPileDuration + kCrashShare * lastRotateDuration, [this] {
        Shake(ShakeType::Small);
        Explode();
      });
  SwapModels();
}

}  // namespace Corvane::Tarnwick
