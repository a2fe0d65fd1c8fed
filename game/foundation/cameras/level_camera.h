#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Corvane {
class IInputProvider;
class RigCamera;
struct Drag;
struct Pinch;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class IRaycaster;

namespace Cameras {
enum class CameraShakeType { Small, Big, Long };
ENUM_NAMES(CameraShakeType, Small, Big, Long);
}  // namespace Cameras

/// The player's view of the city. It pans, moves and shakes the object that the `RigCamera` beside it
/// follows, always at that object's height, and zooms the rig.
class LevelCamera : public Component {
 public:
  struct ShakeSetUp {
    Cameras::CameraShakeType type = Cameras::CameraShakeType::Small;
    /// In metres.
    float force = 0;
    float duration = 0;
    int vibrato = 10;
    Ease ease = Ease::Linear;

    FIELDS(ShakeSetUp, (), (type, force, duration), (vibrato, ease));
  };

  void Init(IInputProvider& input) { inputProvider = &input; }

  Camera& GetCamera() const { return Owner().Get<Camera>(); }
  /// The point in the middle of the view.
  Vec3 TargetPosition() const { return cameraTarget->Position(); }
  /// Where panning can take that point.
  const Bounds& MovementBounds() const { return movementBounds; }
  bool IsMoving() const { return moveTween.IsActive(); }

  /// Takes panning and zooming away until it arrives. A later move replaces it: its tween then dies and its
  /// callback never runs.
  Tween MoveTo(Vec3 destination, std::function<void()> callback = {});
  Tween MoveTo(Vec3 destination, float duration, std::function<void()> callback = {});
  /// Ends where it began. Without a set-up for the type, it logs an error and is over at once.
  Tween Shake(Cameras::CameraShakeType shakeType, std::function<void()> callback = {});
  /// Switches every raycaster on this object.
  void ToggleRaycasters(bool enabled);

  void MoveToDebugTarget();
  void Validate() const override;

  /// The view follows in the camera phase of the same frame, so project from `LateUpdate`.
  Event<> ZoomChangeEvent;
  Event<> PositionChangeEvent;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnDrag(const Drag& drag);
  void OnPinchStart();
  void OnPinch(const Pinch& pinch);
  void OnPinchEnd() { startZoom.reset(); }

  float defaultMoveDuration = 1;
  Bounds movementBounds;
  /// Orthographic sizes, of the farthest view and of the closest.
  float maxCameraZoom = 0;
  float minCameraZoom = 0;
  std::vector<ShakeSetUp> shakeSetUps;
  Ref<Object> debugMoveTarget;

  IInputProvider* inputProvider = nullptr;
  Ref<RigCamera> virtualCamera;
  Ref<Object> cameraTarget;
  Tween moveTween;
  /// Set for the length of a pinch.
  std::optional<float> startZoom;

  FIELDS(LevelCamera, (Component), (movementBounds, maxCameraZoom, minCameraZoom),
         (defaultMoveDuration, shakeSetUps, debugMoveTarget));
};

}  // namespace Corvane::Tarnwick
