#pragma once

#include "framework/core/binding/provider.h"
#include "game/foundation/cameras/virtual_camera.h"

namespace Corvane {
class Camera;
}

namespace Corvane::Tarnwick {

/// Keeps active only the virtual cameras of one type at a time.
class GameCamerasService : public SceneProvided<GameCamerasService> {
 public:
  Camera* MainCamera() const;
  CameraType CurrentCameraType() const { return currentCameraType; }
  /// Null until the first switch; a switch to a type that no camera has leaves it as it was.
  VirtualCamera* CurrentCamera() const { return currentCamera.Get(); }
  /// Throws when there is none.
  VirtualCamera& GetCamera(CameraType type) const;

  void SwitchCameraTo(CameraType type);
  /// Runs `action` once the view has settled on the camera just switched to.
  void ExecuteAfterBlend(std::function<void()> action) { StartRoutine(AfterBlendRoutine(std::move(action))); }
  /// Leaves alone a camera that is shaking already.
  void ShakeCamera(GameCameras::CameraShakeType shakeType);

 private:
  Coroutine AfterBlendRoutine(std::function<void()> action);
  bool IsBlending() const;

  std::vector<const GameCameras::CameraShake*> shakes;
  std::vector<Ref<VirtualCamera>> cameras;

  CameraType currentCameraType = CameraType::None;
  Ref<VirtualCamera> currentCamera;

  FIELDS(GameCamerasService, (SceneProvided), (cameras), (shakes));
};

}  // namespace Corvane::Tarnwick
