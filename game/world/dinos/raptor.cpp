/*
 * Runs a raptor from waking to decay: it walks to its target and plays the attack, loses health
 * until it dies, and later has its corpse removed. Death is read from `currentHealth`, which
 * `Awake` fills from `health`. The attack and the decay are routines: death stops the first, and
 * `RemoveCorpse` starts the second. Only the removal is recorded in the save, through
 * `savedRemoval`, so `Init` has to bind that before a corpse can be removed.
 */
#include "game/world/dinos/raptor.h"

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "game/foundation/tools/ft_math.h"
#include "game/pawns/movement/unit_movement.h"
#include "game/saves/environment_save.h"

namespace Corvane::Tarnwick {

namespace {

/// Added at random to the speed of the attack, so that a flock does not bite in step.
constexpr float kAttackSpeedSpread = 0.25f;

}  // namespace

void Raptor::Validate() const {
  CheckField(health >= 0, "health", "must not be negative");
  CheckField(movementSpeed > 0, "movementSpeed", "must be above 0");
}

void Raptor::Init(EnvironmentSave& save) {
  savedRemoval = save.IsOpenIdBool(id);
  isCorpseRemoved = savedRemoval.Value();
}

void Raptor::Awake() {
  movement = Owner().Get<UnitMovement>();
  animator = Owner().FindInChildren<Animator>();
  currentHealth = health;
}

void Raptor::StartAttackTarget(Object& target) {
  if (IsDead()) return;
  attackTarget = target;
  attack.Stop();
  // The old routine is stopped first, so a new target replaces the attack instead of running a
  // second one beside it.
  attack = StartRoutine(AttackRoutine());
}

Coroutine Raptor::AttackRoutine() {
  co_await MoveToRoutine(attackTarget->Position());
  animator->SetBool("isAttacking", true);
  animator->SetFloat("attackSpeed", attackAnimationSpeed + Random().Value() * kAttackSpeedSpread);
  // The walk may have taken many frames, so the target is checked again before it is read.
  if (attackTarget) co_await RotateToRoutine(FtMath::DirectionXZ(Position(), attackTarget->Position()), 1);
}

void Raptor::Damage(float damageQuantity) {
  if (IsDead()) return;
  // The sign is dropped and the result stops at 0: with 10 health, both 4 and -4 leave 6, and 12
  // leaves 0.
  currentHealth = std::max(currentHealth - std::abs(damageQuantity), 0.0f);
  if (!IsDead()) return;

  attack.Stop();
  attackTarget = nullptr;
  movement->SetActive(false);
  animator->SetBool("isDead", true);
}

void Raptor::RemoveCorpse() {
  // The flag is also true when `Init` loaded an earlier removal, so such a corpse does not decay
  // again.
  if (std::exchange(isCorpseRemoved, true)) return;
  // Recorded before the decay plays, so the removal does not depend on the animation reaching its
  // end.
  savedRemoval.Set(true);
  StartRoutine(DecayRoutine());
}

Coroutine Raptor::DecayRoutine() {
  co_await PlaySetPiece(decayAnimation);
  Owner().SetActive(false);
  CorpseRemovedEvent.Raise();
}

float Raptor::Speed() const { return movement->Speed(); }

bool Raptor::IsMoving() const { return movement->IsMoving(); }

void Raptor::MoveTo(Vec3, MoveCallback) {
  throw std::logic_error("Raptor::MoveTo is not implemented: use MoveToRoutine");
}

Coroutine Raptor::MoveToRoutine(Vec3 destination) {
  animator->SetBool("isWalking", true);
  animator->SetFloat("walkingSpeed", movementAnimationSpeed);
  movement->UpdateMoveSpeed(movementSpeed);
  co_await movement->MoveToRoutine(destination);
  animator->SetBool("isWalking", false);
}

void Raptor::StopMovement() { movement->StopMovement(); }

void Raptor::RotateTo(Vec3 direction, float speedScale, RotateCallback callback) {
  movement->RotateTo(direction, speedScale, std::move(callback));
}

Coroutine Raptor::RotateToRoutine(Vec3 direction, float speedScale) {
  return movement->RotateToRoutine(direction, speedScale);
}

}  // namespace Corvane::Tarnwick
