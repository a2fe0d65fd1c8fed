/*
 * Carries state changes from an animator to the receiver registered for it. A sender on a state
 * calls the service, which looks the receiver up by the animator's address and forwards the hash
 * and key. A receiver is reachable only between its OnEnable and OnDisable, and a report outside
 * that span is dropped.
 */
#include "game/foundation/animation/animator_callbacks.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

void AnimatorCallbacksService::Subscribe(const Animator& animator, IAnimatorCallbacksReceiver& receiver) {
  // emplace leaves an existing entry alone and returns false, so the first receiver stays
  // registered when a second one is turned down.
  if (!receivers.emplace(&animator, &receiver).second) {
    throw std::logic_error("The animator of " + animator.Owner().Path() + " already has a receiver");
  }
}

void AnimatorCallbacksService::SendStateEnter(const Animator& animator, int animationHash,
                                              const std::string& animationKey) const {
  if (auto* receiver = FindReceiver(animator)) receiver->OnStateEnter(animationHash, animationKey);
}

void AnimatorCallbacksService::SendStateExit(const Animator& animator, int animationHash,
                                             const std::string& animationKey) const {
  if (auto* receiver = FindReceiver(animator)) receiver->OnStateExit(animationHash, animationKey);
}

IAnimatorCallbacksReceiver* AnimatorCallbacksService::FindReceiver(const Animator& animator) const {
  if (const auto found = receivers.find(&animator); found != receivers.end()) return found->second;
  // An animator that is being switched off exits its state, and its receiver may rightly have left first.
  if (animator.IsRunning()) {
    Log::Warning("AnimatorController has CallbacksSender, but Animator does not have CallbacksReceiver");
  }
  return nullptr;
}

void AnimatorCallbacksSender::Init(AnimatorCallbacksService& service) {
  callbackService = &service;
  // Hashed once here, so that each report need not do it; the key must therefore be set before
  // Init.
  animationHash = Animator::StringToHash(animationKey);
}

void AnimatorCallbacksSender::OnStateEnter(Animator& animator) {
  // Until Init has supplied the service, state changes go unreported.
  if (callbackService) callbackService->SendStateEnter(animator, animationHash, animationKey);
}

void AnimatorCallbacksSender::OnStateExit(Animator& animator) {
  if (callbackService) callbackService->SendStateExit(animator, animationHash, animationKey);
}

// The animator must sit on the same object, as its address is the key for both subscribing and
// unsubscribing.
void AnimatorCallbacksReceiver::OnEnable() { callbacksService->Subscribe(Owner().Get<Animator>(), *this); }

// Frees the animator's entry; without this the next OnEnable would throw and the map would keep a
// pointer to a receiver that may be gone.
void AnimatorCallbacksReceiver::OnDisable() { callbacksService->Unsubscribe(Owner().Get<Animator>()); }

void AnimatorCallbacksReceiver::OnStateEnter(int animationHash, const std::string& animationKey) {
  Log::Info("{}({}/{}) - enter", Owner().name, animationHash, animationKey);
}

void AnimatorCallbacksReceiver::OnStateExit(int animationHash, const std::string& animationKey) {
  Log::Info("{}({}/{}) - exit", Owner().name, animationHash, animationKey);
}

}  // namespace Corvane::Tarnwick
