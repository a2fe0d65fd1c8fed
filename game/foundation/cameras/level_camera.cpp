/*
 * Turns drags, pinches and scripted calls into changes of the followed object's position and the
 * rig's orthographic size. Input arrives through the subscriptions made in OnEnable and works on
 * the rig and target that Awake fetched. Two pieces of state arbitrate between the sources: while
 * moveTween is active, drags and pinches do nothing, and while startZoom is set, drags do nothing.
 */
#include "game/foundation/cameras/level_camera.h"

#include <algorithm>

#include "engine/camera/rig_camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/core/input/input_provider.h"
#include "game/foundation/cameras/raycaster.h"
#include "game/foundation/tools/ft_math.h"

namespace Corvane::Tarnwick {

void LevelCamera::Validate() const {
  CheckField(minCameraZoom > 0, "minCameraZoom", "must be above 0");
  // OnPinch passes both limits to std::clamp, whose behaviour is undefined when the lower bound
  // exceeds the upper.
  CheckField(maxCameraZoom >= minCameraZoom, "maxCameraZoom", "must not be below minCameraZoom");
  const RigCamera* rig = Owner().Find<RigCamera>();
  CheckField(Owner().Find<Camera>() && rig && rig->follow, "",
             "needs a Camera and a RigCamera that follows an object");
}

void LevelCamera::Awake() {
  virtualCamera = Owner().Get<RigCamera>();
  // Read once: a later change of the rig's follow object would not reach this class.
  cameraTarget = virtualCamera->follow;
}

void LevelCamera::OnEnable() {
  whileEnabled += inputProvider->OnDrag.Subscribe(this, &LevelCamera::OnDrag);
  whileEnabled += inputProvider->OnPinchStart.Subscribe(this, &LevelCamera::OnPinchStart);
  whileEnabled += inputProvider->OnPinch.Subscribe(this, &LevelCamera::OnPinch);
  whileEnabled += inputProvider->OnPinchEnd.Subscribe(this, &LevelCamera::OnPinchEnd);
}

void LevelCamera::Update() {
  if (IsMoving()) PositionChangeEvent.Raise();
}

Tween LevelCamera::MoveTo(Vec3 destination, std::function<void()> callback) {
  return MoveTo(destination, defaultMoveDuration, std::move(callback));
}

Tween LevelCamera::MoveTo(Vec3 destination, float duration, std::function<void()> callback) {
  moveTween.Kill();
  destination.y = TargetPosition().y;
  moveTween = Tweens::Move(*cameraTarget, destination, duration).SetEase(Ease::InOutQuad).OwnedBy(*this);
  return moveTween.OnComplete([this, callback = std::move(callback)] {
    // Cleared before the callback, which may itself call MoveTo; clearing afterwards would drop
    // the handle of that new move.
    moveTween = {};
    if (callback) callback();
  });
}

Tween LevelCamera::Shake(Cameras::CameraShakeType shakeType, std::function<void()> callback) {
  const auto setUp = std::ranges::find(shakeSetUps, shakeType, &ShakeSetUp::type);
  if (setUp == shakeSetUps.end()) {
    Log::Error("Camera has no setup for shake type {}", EnumName(shakeType));
    // The callback still runs, so that whoever waits for it can go on.
    if (callback) callback();
    return {};
  }

  // The signs pick one of the diagonals on the ground: with a force of 2 and signs of 1 and -1,
  // the strength is (2, 0, -2).
  const Vec3 strength = Vec3{FtMath::RandomSign(), 0, FtMath::RandomSign()} * setUp->force;
  return Tweens::ShakePosition(*cameraTarget, strength, setUp->duration, setUp->vibrato)
      .SetEase(setUp->ease)
      .OwnedBy(*this)
      .OnComplete([this, origin = TargetPosition(), callback = std::move(callback)] {
        cameraTarget->SetPosition(origin);
        if (callback) callback();
      });
}

void LevelCamera::ToggleRaycasters(bool enabled) {
  for (IRaycaster* raycaster : Owner().FindAll<IRaycaster>()) raycaster->SetRaycasting(enabled);
}

void LevelCamera::MoveToDebugTarget() {
  if (debugMoveTarget) MoveTo(debugMoveTarget->Position());
}

void LevelCamera::OnDrag(const Drag& drag) {
  if (startZoom || Input::Current().IsOverUI(drag.currentPosition) || IsMoving()) return;

  const Vec3 position = TargetPosition();
  const auto groundUnder = [&](Vec2 screen) {
    return FtMath::RayYPlaneIntersection(GetCamera().ScreenPointToRay(screen), position.y);
  };
  // Keeps the grabbed ground point under the finger. If the ground under it goes from x = 10 to x
  // = 12, the target moves by -2 in x.
  const Vec3 wanted = position + groundUnder(drag.previousPosition) - groundUnder(drag.currentPosition);
  const Vec3 allowed = movementBounds.ClosestPoint(wanted);
  // Only x and z are taken from the bounds, since the closest point may lie at another height.
  cameraTarget->SetPosition({allowed.x, position.y, allowed.z});
  PositionChangeEvent.Raise();
}

void LevelCamera::OnPinchStart() {
  // A pinch that begins during a move leaves startZoom empty, so OnPinch ignores it to its end,
  // even if the move finishes first.
  if (!IsMoving()) startZoom = virtualCamera->orthographicSize;
}

void LevelCamera::OnPinch(const Pinch& pinch) {
  if (!startZoom || IsMoving()) return;

  const float spread = pinch.NormalizedDelta();
  if (spread <= 0) {
    virtualCamera->orthographicSize = maxCameraZoom;
    return;
  }
  // Always scaled from the size at the start of the pinch, so steps do not compound: a start of 10
  // with a spread of 2 gives 5, before the limits apply.
  virtualCamera->orthographicSize = std::clamp(*startZoom / spread, minCameraZoom, maxCameraZoom);
  ZoomChangeEvent.Raise();
}

}  // namespace Corvane::Tarnwick
