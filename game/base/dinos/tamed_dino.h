#pragma once

#include "engine/scene/object.h"
#include "game/foundation/animation/animator_callbacks.h"
#include "game/pawns/movement/movement.h"

namespace Corvane {
class Animator;
}

namespace Corvane::Tarnwick {

class ACraftableDino;
class ACraftableDinoLevel;
class CraftsService;
class SpeedUp;
class UnitMovement;

/// A dinosaur that a pawn rides. It walks for its rider, by the `UnitMovement` and the `Animator` beside it,
/// at the speed of its crafted level. Only one that has been crafted may be moved.
class ATamedDino : public Component, public IMovement, public IAnimatorCallbacksReceiver {
 public:
  void Init(CraftsService& crafts, SpeedUp& booster, AnimatorCallbacksService& callbacks);

  const ACraftableDino* CraftableDino() const { return craftableDino; }
  /// Null until it is crafted.
  const ACraftableDinoLevel* Level() const;
  Vec3 Position() const { return Owner().Position(); }
  /// Its heading alone.
  Quat YRotation() const;
  /// The rider sits as a child of this.
  Object& SaddleRoot() const { return *saddleRoot; }
  /// Where a pawn mounts and dismounts.
  Vec3 StirrupsPosition() const { return stirrupsPoint->Position(); }

  float Speed() const override;
  bool IsMoving() const override;
  void MoveTo(Vec3 destination, MoveCallback callback) override;
  Coroutine MoveToRoutine(Vec3 destination) override;
  void StopMovement() override;
  void RotateTo(Vec3 direction, float speedScale, RotateCallback callback) override;
  Coroutine RotateToRoutine(Vec3 direction, float speedScale) override;

  /// Takes up a change of the speed-up.
  void UpdateMoveSpeed();
  /// Ends whatever it is doing and puts it there at once.
  virtual void PlaceAt(Vec3 position);

  void OnStateEnter(int, const std::string&) override {}
  void OnStateExit(int, const std::string&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Throws until it is crafted.
  const ACraftableDinoLevel& CraftedLevel() const;
  UnitMovement& Movement() const;
  Animator& GetAnimator() const;
  /// In metres a second, with the speed-up.
  float WalkSpeed() const;
  void SetWalkAnimation(bool walking);

 private:
  const ACraftableDino* craftableDino = nullptr;
  Ref<Object> saddleRoot;
  Ref<Object> stirrupsPoint;

  CraftsService* craftsService = nullptr;
  SpeedUp* speedUp = nullptr;
  AnimatorCallbacksService* animatorCallbacksService = nullptr;

  FIELDS(ATamedDino, (Component), (craftableDino, saddleRoot, stirrupsPoint), ());
};

}  // namespace Corvane::Tarnwick
