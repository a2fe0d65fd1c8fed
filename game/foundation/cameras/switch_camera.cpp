/*
 * Clears the old camera's target before the switch makes another camera current, then aims the new
 * one and, if asked, stays locked until the blend ends.
 */
#include "game/foundation/cameras/switch_camera.h"

namespace Corvane::Tarnwick {

void SwitchCamera::Run() {
  GameCamerasService& cameras = *gameCamerasController->Instance();
  if (VirtualCamera* previous = cameras.CurrentCamera()) previous->ResetLook();
  cameras.SwitchCameraTo(GetCameraType());
  if (VirtualCamera* current = cameras.CurrentCamera()) current->LookAt(Target());

  if (!ShouldBlock()) return;
  Lock();
  // The command may be gone before the blend ends, so the callback holds a Ref and checks it.
  cameras.ExecuteAfterBlend([command = Ref<SwitchCamera>(*this)] {
    if (command) command->Unlock();
  });
}

}  // namespace Corvane::Tarnwick
