/*
 * Runs queued camera work from LateUpdate, one plan after another. Plan is a handle to a shared
 * PlanState, so a lock set through one copy shows in the queued one too. StartNextPlan calls the
 * plan's start function and keeps the resulting tween, which Finished then watches.
 */
#include "game/foundation/cameras/operator.h"

#include "framework/core/input/input_provider.h"

namespace Corvane::Tarnwick {

/// A plan lasts as long as the tween that it starts, however that ends, so none can stall the queue.
struct Operator::PlanState {
  Ref<Operator> director;
  std::function<Tween()> start;
  std::optional<Tween> work;
  bool hasLockControl = false;
};

Operator::Plan::Plan(Operator& director, std::function<Tween()> start)
    : state(std::make_shared<PlanState>()) {
  state->director = director;
  state->start = std::move(start);
}

// A plan still in the queue has no work and so is not finished, which keeps PushAndWait waiting
// until its turn has come and gone.
bool Operator::Plan::Finished() const { return state->work && state->work->IsFinished(); }

bool Operator::Plan::HasLockControl() const { return state->hasLockControl; }

Operator::Plan Operator::Plan::LockControl() const {
  state->hasLockControl = true;
  return *this;
}

void Operator::Plan::Push() const { state->director->plansQueue.push_back(*this); }

// Takes the plan by value, so the coroutine owns a copy and the lambda's reference stays valid
// while it is suspended.
Coroutine Operator::Plan::PushAndWait(Plan plan) {
  plan.Push();
  co_await WaitUntil([&plan] { return plan.Finished(); });
}

void Operator::Init(LevelCamera& camera, IInputProvider& input) {
  levelCamera = camera;
  inputProvider = &input;
}

Operator::Plan Operator::MoveCameraTo(Vec3 destination, float seconds) {
  return {*this, [this, destination, seconds] { return levelCamera->MoveTo(destination, seconds); }};
}

Operator::Plan Operator::ShakeCamera(Cameras::CameraShakeType shakeType) {
  return {*this, [this, shakeType] { return levelCamera->Shake(shakeType); }};
}

Operator::Plan Operator::LockCamera(float seconds) {
  return {*this, [this, seconds] { return Sequence(*this).AppendInterval(seconds); }};
}

void Operator::LateUpdate() {
  if (!currentPlan || currentPlan->Finished()) StartNextPlan();
  // Comes after the next plan has started, so control stays locked without a gap between two plans
  // that both lock it.
  SetControlLocked(currentPlan && currentPlan->HasLockControl());
}

void Operator::StartNextPlan() {
  currentPlan.reset();
  if (plansQueue.empty()) return;
  const Plan next = plansQueue.front();
  plansQueue.pop_front();
  // The tween is created only now, so a move starts from wherever the camera target is when its
  // turn comes.
  next.state->work = next.state->start();
  currentPlan = next;
}

void Operator::SetControlLocked(bool locked) {
  // Acts on changes only, so Enable() is called here only after an earlier Disable(), and
  // OnDisable has no effect while control is not locked.
  if (std::exchange(controlLocked, locked) == locked) return;
  if (levelCamera) levelCamera->ToggleRaycasters(!locked);
  if (locked) {
    inputProvider->Disable();
  } else {
    inputProvider->Enable();
  }
}

}  // namespace Corvane::Tarnwick
