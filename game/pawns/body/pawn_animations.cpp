/*
 * Passes the pawn's actions on to the animator of its current skin, under the parameter names from
 * the settings. `Init` must come first, since `FindAnimator` needs the callbacks service and the
 * setters need the settings. `isPickingUp` ties the pick-up routine to the callback that ends it.
 */
#include "game/pawns/body/pawn_animations.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"

namespace Corvane::Tarnwick {

void PawnAnimations::Init(AnimatorCallbacksService& callbacks,
                          const PawnAnimationSettings& animationSettings) {
  callbacksService = &callbacks;
  settings = &animationSettings;
}

void PawnAnimations::FindAnimator(Animator& newAnimator) {
  ReleaseAnimator();
  animator = newAnimator;
  subscribed = &newAnimator;
  callbacksService->Subscribe(newAnimator, *this);
}

void PawnAnimations::ReleaseAnimator() {
  // The exchange clears `subscribed`, so releasing twice, as on a skin change and then on
  // destruction, unsubscribes only once.
  if (subscribed) callbacksService->Unsubscribe(*std::exchange(subscribed, nullptr));
  animator = nullptr;
  // Lets a pick-up routine that is still waiting finish, as the exit callback of the released
  // animator will not come.
  isPickingUp = false;
}

void PawnAnimations::Set(const PawnAnimationSettings::AnimationSettings& animation, bool state, float speed) {
  if (!animator) return;
  animator->SetFloat(animation.speed, speed);
  animator->SetBool(animation.key, state);
}

void PawnAnimations::SetHandwork(const PawnAnimationSettings::AnimationSettings& animation, bool state,
                                 float speed) {
  // `Set` does nothing without an animator, but the effect below still follows `state`.
  Set(animation, state, speed);
  if (!handworkVFX) return;  // A pawn that is being destroyed still breaks off its work.
  if (state) {
    handworkVFX->Play();
  } else {
    handworkVFX->Stop();
  }
}

void PawnAnimations::SetSittingAnimation(bool state) {
  if (animator) animator->SetBool(settings->sittingTrigger, state);
}

void PawnAnimations::SetCarryingAnimation(bool state) {
  if (animator) animator->SetBool(settings->carryingTrigger, state);
}

Coroutine PawnAnimations::PlayPickUpAnimation(float speed) {
  if (!animator) co_return;
  animator->SetFloat(settings->pickUpSettings.speed, speed);
  animator->SetTrigger(settings->pickUpSettings.key);
  isPickingUp = true;
  co_await WaitUntil([this] { return !isPickingUp; });
}

void PawnAnimations::OnStateExit(int animationHash, const std::string&) {
  // Leaving any other state must not end the wait, so the hashes are compared.
  if (animationHash == Animator::StringToHash(settings->pickUpSettings.key)) isPickingUp = false;
}

}  // namespace Corvane::Tarnwick
