#pragma once

#include "game/foundation/animation/animator_callbacks.h"
#include "game/pawns/body/pawn_animation_settings.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

/// Speaks to the animator of the skin that the pawn wears. Without one, everything is over at once.
class PawnAnimations : public Component, public IAnimatorCallbacksReceiver {
 public:
  void Init(AnimatorCallbacksService& callbacks, const PawnAnimationSettings& animationSettings);
  void FindAnimator(Animator& newAnimator);

  void SetRunAnimation(bool state, float speed) { Set(settings->runSettings, state, speed); }
  void SetLootingAnimation(bool state, float speed) { SetHandwork(settings->lootingSettings, state, speed); }
  void SetCraftingAnimation(bool state, float speed) {
    SetHandwork(settings->craftingSettings, state, speed);
  }
  void SetGrinderAnimation(bool state, float speed) { Set(settings->grinderSettings, state, speed); }
  void ChainSawAnimation(bool state, float speed) { SetGrinderAnimation(state, speed); }
  void SetSittingAnimation(bool state);
  void SetCarryingAnimation(bool state);
  /// Ends when the animator has left the state whose callbacks bear the name of the pick-up trigger.
  Coroutine PlayPickUpAnimation(float speed);

  void OnStateEnter(int, const std::string&) override {}
  void OnStateExit(int animationHash, const std::string&) override;

 private:
  void OnDestroy() override { ReleaseAnimator(); }

  void ReleaseAnimator();
  void Set(const PawnAnimationSettings::AnimationSettings& animation, bool state, float speed);
  void SetHandwork(const PawnAnimationSettings::AnimationSettings& animation, bool state, float speed);

  Ref<ParticleEffect> handworkVFX;

  AnimatorCallbacksService* callbacksService = nullptr;
  const PawnAnimationSettings* settings = nullptr;
  Ref<Animator> animator;
  /// The same animator, for unsubscribing after it has gone.
  const Animator* subscribed = nullptr;
  bool isPickingUp = false;

  FIELDS(PawnAnimations, (Component), (handworkVFX), ());
};

}  // namespace Corvane::Tarnwick
