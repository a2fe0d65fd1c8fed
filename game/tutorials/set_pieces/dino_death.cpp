/*
 * Sets the animator's death flag, then waits for OnStateExit to report that the death state was
 * left, which needs the subscription made in OnEnable.
 */
#include "game/tutorials/set_pieces/dino_death.h"

#include "engine/animation/animator.h"

namespace Corvane::Tarnwick {

void DinoDeath::OnEnable() { callbacksService->Subscribe(*animator, *this); }

void DinoDeath::OnDisable() {
  if (animator) callbacksService->Unsubscribe(*animator);
}

Coroutine DinoDeath::PlayRoutine() {
  animator->SetBool(kBoolName, true);
  // The flag is never cleared, so a later play returns without waiting.
  co_await WaitUntil([this] { return isFinished; });
}

void DinoDeath::OnStateExit(int animationHash, const std::string&) {
  if (animationHash == Animator::StringToHash(kStateName)) isFinished = true;
}

}  // namespace Corvane::Tarnwick
