/*
 * Runs walks on the nav agent and turns on the spot with a tween. MoveTo gives the agent a
 * destination, Update notices when its path has run out, and either Finish or a replacing MoveTo
 * passes the outcome to Report. Report counts the ended walk, which is what MoveToRoutine waits
 * for.
 */
#include "game/pawns/movement/unit_movement.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

// Found on first use, because a neighbour may call before this component has woken.
NavAgent& UnitMovement::Agent() const {
  if (!agent) agent = Owner().Get<NavAgent>();
  return *agent;
}

float UnitMovement::TurnSpeed() const { return Agent().angularSpeed; }

void UnitMovement::MoveTo(Vec3 target, MoveCallback callback) {
  // Must run before destination and walkCallback are overwritten, as it reports the old walk with
  // them. MovementFinish is not raised for a replaced walk, so a pawn's run animation carries on.
  if (isMoving) Report(MoveState::Terminate);
  isMoving = true;
  MovementStart.Raise();

  destination = target;
  walkCallback = std::move(callback);
  rotation.Kill();
  Agent().speed = speed;
  Agent().SetDestination(target);
}

Coroutine UnitMovement::MoveToRoutine(Vec3 target) {
  MoveTo(target, nullptr);
  // The count is read after MoveTo, which has already counted a replaced walk. If it was 4 during
  // the old walk, this waits at 5 and ends when it changes.
  co_await WaitUntil(
      [self = Ref<UnitMovement>(*this), walk = endedWalks] { return !self || self->endedWalks != walk; });
}

void UnitMovement::StopMovement() {
  if (isMoving) Finish(MoveState::Terminate);
}

void UnitMovement::Update() {
  // A path still being computed is not there yet, so without the pending check a new walk could
  // end at once.
  if (isMoving && !Agent().IsPathPending() && !Agent().HasPath()) Finish(MoveState::Complete);
}

void UnitMovement::Finish(MoveState status) {
  // Cleared first, and the event raised before the report, so that a callback can start the next
  // walk without either of them undoing it.
  isMoving = false;
  Agent().Stop();
  MovementFinish.Raise();
  Report(status);
}

void UnitMovement::Report(MoveState status) {
  ++endedWalks;
  if (const MoveCallback callback = std::exchange(walkCallback, nullptr)) callback({destination, status});
}

void UnitMovement::RotateTo(Vec3 direction, float speedScale, RotateCallback callback) {
  if (isMoving) return;
  if (rotation.IsActive()) {
    rotation.Kill();
    return;
  }
  const Vec3 point = Owner().Position() + Vec3(direction.x, 0, direction.z);
  rotation = Tweens::LookAt(Owner(), point, TurnSpeed() * speedScale).SetSpeedBased();
  if (callback) rotation.OnComplete(std::move(callback));
}

Coroutine UnitMovement::RotateToRoutine(Vec3 direction, float speedScale) {
  // Otherwise RotateTo would only stop the running turn and start none.
  rotation.Kill();
  RotateTo(direction, speedScale, nullptr);
  co_await rotation;
}

void UnitMovement::UpdateMoveSpeed(float value) {
  speed = value;
  Agent().speed = value;
}

void UnitMovement::SetActive(bool value) {
  if (!value) rotation.Kill();
  Agent().SetEnabled(value);
}

}  // namespace Corvane::Tarnwick
