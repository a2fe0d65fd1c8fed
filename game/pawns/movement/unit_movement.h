#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/pawns/movement/movement.h"

namespace Corvane {
class NavAgent;
}

namespace Corvane::Tarnwick {

/// Drives the `NavAgent` beside it, for pawns and dinosaurs alike. It walks or turns on the spot, never both,
/// and every walk is reported exactly once.
class UnitMovement : public Component, public IMovement {
 public:
  float Speed() const override { return speed; }
  /// In degrees a second.
  float TurnSpeed() const;
  bool IsMoving() const override { return isMoving; }

  void MoveTo(Vec3 target, MoveCallback callback) override;
  Coroutine MoveToRoutine(Vec3 target) override;
  void StopMovement() override;

  /// Does nothing during a walk. During another turn it only stops that one.
  void RotateTo(Vec3 direction, float speedScale, RotateCallback callback) override;
  /// Takes over from another turn.
  Coroutine RotateToRoutine(Vec3 direction, float speedScale) override;

  void UpdateMoveSpeed(float value);
  /// Switches the agent. Switching it off ends a walk or a turn, and lets others walk through the unit.
  void SetActive(bool value);

  Event<> MovementStart;
  Event<> MovementFinish;

 private:
  void Update() override;

  NavAgent& Agent() const;
  void Finish(MoveState status);
  void Report(MoveState status);

  float speed = 3.5f;

  bool isMoving = false;
  /// Counts the walks that have ended, so that a routine can tell when its own has.
  int endedWalks = 0;
  Vec3 destination{0};
  MoveCallback walkCallback;
  Tween rotation;
  mutable Ref<NavAgent> agent;

  FIELDS(UnitMovement, (Component), (), (speed));
};

}  // namespace Corvane::Tarnwick
