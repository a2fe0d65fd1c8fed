/*
 * Points the rig at a target and shakes it through its noise gains, with a tween sequence whose
 * activity is what IsShaking() reports.
 */
#include "game/foundation/cameras/virtual_camera.h"

#include "engine/camera/rig_camera.h"
#include "engine/camera/rig_noise.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

RigCamera& VirtualCamera::GetCamera() const { return Owner().Get<RigCamera>(); }

void VirtualCamera::SetShake(const GameCameras::CameraShake* shake) {
  // Killed first, because its tweens would otherwise go on writing the gains that are set below.
  shaking.Kill();
  RigNoise* rig = Owner().Find<RigNoise>();
  if (!rig) return;
  if (!shake || !shake->noise) {
    rig->amplitudeGain = rig->frequencyGain = 0;
    return;
  }

  const auto appendGains = [&](float amplitude, float frequency) {
    const float seconds = shake->transitionTime / 2;
    shaking.Append(Tweens::Field(*rig, rig->amplitudeGain, amplitude, seconds))
        .Join(Tweens::Field(*rig, rig->frequencyGain, frequency, seconds));
  };
  rig->profile = shake->noise->shakeNoise;
  shaking = Sequence(*this);
  appendGains(shake->noise->amplitudeGain, shake->noise->frequencyGain);
  appendGains(0, 0);
  // By default the gains rise for 0.15 s and fall for 0.15 s, and this idle 0.5 s keeps the camera
  // shaking, as IsShaking() tells it, for 0.8 s in all.
  shaking.AppendInterval(shake->duration);
}

void VirtualCamera::LookAt(Ref<Object> target) {
  GetCamera().lookAt = target;
  GetCamera().follow = target;
}

}  // namespace Corvane::Tarnwick
