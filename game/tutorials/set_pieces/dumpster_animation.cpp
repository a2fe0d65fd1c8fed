/*
 * Builds one sequence that carries the dumpster and both barriers to their targets, with the shake
 * and the raptors' deaths inserted by time. The sequence is put together in steps and awaited
 * once, and the models are swapped after it ends.
 */
#include "game/tutorials/set_pieces/dumpster_animation.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "game/world/pickables/resource_dropper.h"

namespace Corvane::Tarnwick {

Coroutine DumpsterAnimation::PlayRoutine() {
  constexpr float kDeathLeadSeconds = 0.15f;

  co_await Introduce(model);
  if (resourceDropper) resourceDropper->Drop();
  Explode();

  const Sequence flight(*this);
  // A negative offset is taken as 0, the start of the sequence.
  flight.InsertCallback(std::max(cameraShakeOffset, 0.0f), [this] { Shake(ShakeType::Big); })
      .Append(Tweens::Jump(*model, targetModel->Position(), jumpForce, moveDuration).SetEase(Ease::InOutSine))
      .Join(Tweens::LocalRotate(*model, targetModel->LocalRotation(), rotateDuration).SetEase(Ease::OutQuad));

  const auto sweep = [&](Object& barrier, const Object& target) {
    flight.Join(Tweens::Move(barrier, target.Position(), moveDuration).SetEase(Ease::OutQuad))
        .Join(Tweens::LocalRotate(barrier, target.LocalRotation(), rotateDuration).SetEase(Ease::InQuad));
  };
  sweep(*leftBarrier, *targetLeftBarrier);
  sweep(*rightBarrier, *targetRightBarrier);

  // Moves of 1 s with turns of 0.6 s give 0.85 s. Including the lead in the maximum keeps the
  // result from going below 0 when both are shorter.
  const float deathSeconds = std::max({moveDuration, rotateDuration, kDeathLeadSeconds}) - kDeathLeadSeconds;
  co_await flight.InsertCallback(deathSeconds, [this] { KillRaptors(); });
  SwapModels();
}

void DumpsterAnimation::KillRaptors() {
  firstRaptor->Play("Death");
  secondRaptor->Play("Death");
}

}  // namespace Corvane::Tarnwick
