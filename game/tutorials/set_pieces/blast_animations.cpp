/*
 * Times explosions, camera shakes and model swaps against each other, so that the old model gives
 * way to the new one under the effect. BlowUp holds the order for blasts that happen on the spot,
 * while the other pieces set their own.
 */
#include "game/tutorials/set_pieces/blast_animations.h"

#include "engine/particles/particle_effect.h"
#include "engine/tween/tweens.h"
#include "game/foundation/cameras/operator.h"

namespace Corvane::Tarnwick {

Coroutine ABlastAnimation::BlowUp(Ref<Object> subject) {
  co_await Introduce(subject);
  Explode();
  co_await WaitSeconds(cameraShakeOffset);
  Shake(ShakeType::Big);
  SwapModels();
}

Coroutine TruckAnimation::PlayRoutine() {
  co_await BlowUp(model);
  model->SetActive(false);
}

Coroutine HelicopterExplosionAnimation::PlayRoutine() {
  // The effect starts along with the swelling, so it has `scaleDuration` seconds to grow before
  // the swap.
  Explode();
  co_await Tweens::Scale(*model, scale, scaleDuration).SetEase(Ease::InQuad);
  model->SetActive(false);
  SwapModels();
  co_await WaitUntil([this] { return !explosionVFX->IsPlaying(); });
}

Coroutine TankAnimation::PlayRoutine() {
  constexpr float kAimSeconds = 0.7f;
  constexpr float kHitSeconds = 0.18f;
  constexpr float kCollapseSeconds = 0.22f;

  co_await Introduce(startCameraTarget);
  co_await cameraOperator->MoveCameraTo(endCameraTarget->Position(), kAimSeconds)
      .LockControl()
      .WaitUntilFinish();
  tankExplosionVFX->Play();
  // Both times count from the start of the sequence, so the swap at 0.22 s follows the explosion
  // at 0.18 s by 0.04 s.
  co_await Sequence(*this)
      .InsertCallback(kHitSeconds, [this] { Explode(); })
      .InsertCallback(kCollapseSeconds, [this] {
        Shake(ShakeType::Big);
        SwapModels();
      });
}

Coroutine CraneAnimation::PlayRoutine() {
  co_await Introduce(pipeTarget);
  co_await Tweens::Move(*pipe, pipeTarget->Position(), pipeDuration);
  Shake(ShakeType::Small);
  Explode();
  SwapModels();
}

}  // namespace Corvane::Tarnwick
