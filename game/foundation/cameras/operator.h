#pragma once

#include <deque>
#include <memory>

#include "game/foundation/cameras/level_camera.h"

namespace Corvane::Tarnwick {

/// Directs scripted camera work: it runs plans one at a time, in the order they were queued, and never
/// interrupts one. The player cannot tap, drag or pinch exactly while a plan that locks control runs.
///
///     co_await cameraOperator->MoveCameraTo(tower->Center()).LockControl().WaitUntilFinish();
///     cameraOperator->ShakeCamera(Cameras::CameraShakeType::Big).Push();
class Operator : public Component {
  struct PlanState;

 public:
  /// Names one piece of camera work; copies name the same. It does nothing until it is queued, and cannot be
  /// withdrawn after that.
  class [[nodiscard]] Plan {
   public:
    bool Finished() const;
    bool HasLockControl() const;

    Plan LockControl() const;
    void Push() const;
    /// Queues the plan when the routine first runs.
    Coroutine WaitUntilFinish() const { return PushAndWait(*this); }

   private:
    friend class Operator;

    Plan(Operator& director, std::function<Tween()> start);
    static Coroutine PushAndWait(Plan plan);

    std::shared_ptr<PlanState> state;
  };

  void Init(LevelCamera& camera, IInputProvider& input);

  Plan MoveCameraTo(Vec3 destination) { return MoveCameraTo(destination, defaultCameraSpeed); }
  /// It is also finished when another move of the camera replaces it.
  Plan MoveCameraTo(Vec3 destination, float seconds);
  Plan ShakeCamera(Cameras::CameraShakeType shakeType);
  /// Holds still for that much game time.
  Plan LockCamera(float seconds);

  bool IsPerformingPlan() const { return currentPlan.has_value(); }
  bool IsControlLocked() const { return controlLocked; }

 private:
  void LateUpdate() override;
  void OnDisable() override { SetControlLocked(false); }

  void StartNextPlan();
  void SetControlLocked(bool locked);

  /// The seconds that a move takes when it is given none.
  float defaultCameraSpeed = 1;

  Ref<LevelCamera> levelCamera;
  IInputProvider* inputProvider = nullptr;
  std::deque<Plan> plansQueue;
  std::optional<Plan> currentPlan;
  bool controlLocked = false;

  FIELDS(Operator, (Component), (), (defaultCameraSpeed));
};

}  // namespace Corvane::Tarnwick
