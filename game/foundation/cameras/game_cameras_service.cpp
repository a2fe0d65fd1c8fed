/*
 * Activates virtual cameras by type and shakes the active ones. Switching only flips active flags;
 * the brain on the main camera's object reports the blend that follows. AfterBlendRoutine
 * therefore polls that brain before it runs its action.
 */
#include "game/foundation/cameras/game_cameras_service.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"

namespace Corvane::Tarnwick {

Camera* GameCamerasService::MainCamera() const { return Camera::Main(); }

VirtualCamera& GameCamerasService::GetCamera(CameraType type) const {
  for (const Ref<VirtualCamera>& camera : cameras) {
    if (camera->Type() == type) return *camera;
  }
  throw std::out_of_range("There is no camera of type " + EnumName(type));
}

void GameCamerasService::SwitchCameraTo(CameraType type) {
  for (const Ref<VirtualCamera>& camera : cameras) {
    // Several cameras may share a type: all of them turn active and the last in the list becomes
    // current, whereas GetCamera returns the first.
    if (camera->Type() == type) currentCamera = camera;
    camera->SetActive(camera->Type() == type);
  }
  currentCameraType = type;
}

void GameCamerasService::ShakeCamera(GameCameras::CameraShakeType shakeType) {
  const auto shake = std::ranges::find(shakes, shakeType, &GameCameras::CameraShake::type);
  if (shake == shakes.end()) return;
  for (const Ref<VirtualCamera>& camera : cameras) {
    if (camera->IsActive() && !camera->IsShaking()) camera->SetShake(*shake);
  }
}

Coroutine GameCamerasService::AfterBlendRoutine(std::function<void()> action) {
  // The brain notices a switch only when it next steps.
  co_await WaitFrame();
  co_await WaitFrame();
  // Without the waits above, this could pass before the blend has begun.
  co_await WaitUntil([this] { return !IsBlending(); });
  action();
}

bool GameCamerasService::IsBlending() const {
  // No main camera or no brain counts as not blending, so a waiting action is not held up.
  const CameraBrain* brain = MainCamera() ? MainCamera()->Owner().Find<CameraBrain>() : nullptr;
  return brain && brain->IsBlending();
}

}  // namespace Corvane::Tarnwick
