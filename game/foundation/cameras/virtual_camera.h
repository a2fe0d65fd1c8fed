#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Corvane {
class NoiseProfile;
class RigCamera;
class RigNoise;
}  // namespace Corvane

namespace Corvane::Tarnwick {

enum class CameraType { None = 1, Home, Game, End, LootBox };
ENUM_NAMES(CameraType, None, Home, Game, End, LootBox);

class CameraNoise : public Asset {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 0;
  const NoiseProfile* shakeNoise = nullptr;

  FIELDS(CameraNoise, (Asset), (amplitudeGain, frequencyGain, shakeNoise), ());
};

namespace GameCameras {

enum class CameraShakeType { Light, Heavy };
ENUM_NAMES(CameraShakeType, Light, Heavy);

class CameraShake : public Asset {
 public:
  CameraShakeType type = CameraShakeType::Light;
  const CameraNoise* noise = nullptr;
  /// Seconds for the noise to swell and die away.
  float transitionTime = 0.3f;
  /// Seconds after that in which the camera still counts as shaking.
  float duration = 0.5f;

  FIELDS(CameraShake, (Asset), (type), (noise, transitionTime, duration));
};

}  // namespace GameCameras

/// Gives the `RigCamera` beside it a role by which `GameCamerasService` switches to it.
class VirtualCamera : public Component {
 public:
  CameraType Type() const { return type; }
  RigCamera& GetCamera() const;

  bool IsActive() const { return Owner().IsActiveSelf(); }
  void SetActive(bool isActive) { Owner().SetActive(isActive); }

  bool IsShaking() const { return shaking.IsActive(); }
  /// Replaces the running shake; null only stops it. Does nothing without a `RigNoise` beside it.
  void SetShake(const GameCameras::CameraShake* shake);

  /// Follows `target` and looks at it.
  void LookAt(Ref<Object> target);
  void ResetLook() { LookAt(nullptr); }

 private:
  CameraType type = CameraType::None;

  Sequence shaking;

  FIELDS(VirtualCamera, (Component), (type), ());
};

}  // namespace Corvane::Tarnwick
