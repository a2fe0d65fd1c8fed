#pragma once

#include "engine/scene/object.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/pawns/movement/movement.h"
#include "game/saves/id_values.h"
#include "game/world/parts/animation.h"
#include "game/world/parts/work_receiver.h"

namespace Corvane {
class Animator;
}

namespace Corvane::Tarnwick {

class EnvironmentSave;
class UnitMovement;

/// One of a flock: it attacks the hunter, dies, is harvested and decays. Only the end of that is saved: once
/// its corpse is being removed, which is when its food has spilled, it is gone for good.
class Raptor : public Component, public IMovement {
 public:
  void Init(EnvironmentSave& save);

  Vec3 Position() const { return Owner().Position(); }
  float Health() const { return currentHealth; }
  bool IsDead() const { return currentHealth <= 0; }
  bool IsAttacking() const { return static_cast<bool>(attackTarget); }
  const Ref<Object>& AttackTarget() const { return attackTarget; }

  void StartAttackTarget(Object& target);
  void Damage(float damageQuantity);

  const Resource* FoodResource() const { return foodResource; }
  int FoodQuantity() const { return foodQuantity; }
  WorkReceiver& HarvestWork() { return harvestWork; }
  Promise<WorkReceiver> ClaimHarvest() { return harvestWork.ClaimVacancy(); }
  /// From its death until `RemoveCorpse`: of several harvesters, only the one who finds it so spills the
  /// food.
  bool IsHarvestAvailable() const { return IsDead() && !isCorpseRemoved; }
  bool IsHarvested() const { return harvestWork.IsComplete(); }
  /// A second call does nothing.
  void RemoveCorpse();
  /// Since `RemoveCorpse`, in this run or an earlier one.
  bool IsCorpseRemoved() const { return isCorpseRemoved; }

  float Speed() const override;
  bool IsMoving() const override;
  void MoveTo(Vec3 destination, MoveCallback callback) override;
  Coroutine MoveToRoutine(Vec3 destination) override;
  void StopMovement() override;
  void RotateTo(Vec3 direction, float speedScale, RotateCallback callback) override;
  Coroutine RotateToRoutine(Vec3 direction, float speedScale) override;

  void Validate() const override;

  Event<> CorpseRemovedEvent;

 private:
  void Awake() override;
  Coroutine AttackRoutine();
  Coroutine DecayRoutine();

  UniqueID id;
  Ref<IAnimation> decayAnimation;
  float health = 1;
  const Resource* foodResource = nullptr;
  int foodQuantity = 0;
  WorkReceiver harvestWork;
  float movementSpeed = 1;
  float movementAnimationSpeed = 1;
  float attackAnimationSpeed = 1;

  Ref<UnitMovement> movement;
  Ref<Animator> animator;
  Ref<Object> attackTarget;
  RoutineHandle attack;
  float currentHealth = 0;
  bool isCorpseRemoved = false;
  IdBoolCached savedRemoval;

  FIELDS(Raptor, (Component), (decayAnimation, health, foodResource, foodQuantity, harvestWork),
         (id, movementSpeed, movementAnimationSpeed, attackAnimationSpeed));
};

}  // namespace Corvane::Tarnwick
