#pragma once

#include "framework/core/commands/command.h"
#include "game/foundation/cameras/game_cameras_service.h"

namespace Corvane::Tarnwick {

/// Switches to the camera of one type. A subclass with an `Init` of its own names this base in its `FIELDS`.
class SwitchCamera : public LockableCommand {
 public:
  void Init(IProvider<GameCamerasService>& provider) { gameCamerasController = &provider; }

 protected:
  virtual CameraType GetCameraType() const = 0;
  /// What the camera is to follow and look at.
  virtual Ref<Object> Target() const { return nullptr; }
  /// Whether the chain waits for the blend.
  virtual bool ShouldBlock() const { return false; }

  void Run() override;

 private:
  IProvider<GameCamerasService>* gameCamerasController = nullptr;

  FIELDS(SwitchCamera, (), (), ());
};

class SwitchToHomeCamera : public SwitchCamera {
  CameraType GetCameraType() const override { return CameraType::Home; }
};

class SwitchToGameCamera : public SwitchCamera {
  CameraType GetCameraType() const override { return CameraType::Game; }
};

class SwitchToEndCamera : public SwitchCamera {
  CameraType GetCameraType() const override { return CameraType::End; }
};

}  // namespace Corvane::Tarnwick
