/*
 * Adds what the kinds of dinosaur do besides walking for a rider. An attack sets a trigger and
 * waits for a flag that the animator's callback raises, while the expedition path is a tween that
 * bypasses UnitMovement. The PlaceAt overrides end such activity before the base moves the
 * dinosaur.
 */
#include "game/base/dinos/tamed_dinos.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/tween/tweens.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/pawns/movement/unit_movement.h"

namespace Corvane::Tarnwick {

namespace {

constexpr std::string_view kIsWorking = "isWorking";
constexpr std::string_view kAttackTrigger = "attack";
// Has to match the animator's state, as OnStateExit compares with it; without a match the attack
// routine would go on waiting.
constexpr int kAttackStateHash = Animator::StringToHash("Attack");

}  // namespace

void TamedIguanodon::SetScavengeAnimation(bool working) {
  if (working) {
    scavengingVFX->Play();
  } else {
    scavengingVFX->Stop();
  }
  GetAnimator().SetBool(kIsWorking, working);
}

void TamedIguanodon::PlaceAt(Vec3 position) {
  SetScavengeAnimation(false);
  ATamedDino::PlaceAt(position);
}

Coroutine AAttackingDino::PlayAttackAnimation() {
  // Cleared before the trigger, or the flag left by the last blow would end the wait at once.
  attackAnimationFinished = false;
  GetAnimator().SetTrigger(kAttackTrigger);
  co_await WaitUntil([self = Ref<AAttackingDino>(*this)] { return !self || self->attackAnimationFinished; });
}

void AAttackingDino::OnStateExit(int animationHash, const std::string&) {
  if (animationHash == kAttackStateHash) attackAnimationFinished = true;
}

float TamedPachycephalosaur::Damage() const { return CraftedLevel().WorkSpeed(); }

Coroutine TamedPachycephalosaur::PlayAttackAnimation() {
  // Copied because the dinosaur may be gone after the wait, when its members can no longer be
  // read.
  const Ref<ParticleEffect> impact = impactVFX;
  co_await AAttackingDino::PlayAttackAnimation();
  if (impact) impact->Play();
}

void TamedParasaurolophus::SetOutline(bool shown) { Owner().Get<Outline>().SetEnabled(shown); }

void TamedParasaurolophus::SetRaycast(bool tappable) { Owner().Get<Collider>().SetEnabled(tappable); }

Coroutine TamedParasaurolophus::StartMovement(std::vector<Vec3> waypoints) {
  // The tween sets the position itself, so UnitMovement must not steer as well. It stays off after
  // the path until PlaceAt turns it on.
  Movement().SetActive(false);
  SetWalkAnimation(true);
  // Being speed-based, the tween takes WalkSpeed as a pace: at 4 metres a second, 20 metres take 5
  // seconds.
  journey = Tweens::Path(Owner(), waypoints, WalkSpeed(), /*lookAhead=*/0)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .OnComplete([this] { SetWalkAnimation(false); });
  co_await journey;
}

void TamedParasaurolophus::PlaceAt(Vec3 position) {
  // Otherwise the tween would pull the dinosaur back onto its path.
  journey.Kill();
  ATamedDino::PlaceAt(position);
}

}  // namespace Corvane::Tarnwick
