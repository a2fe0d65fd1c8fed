#pragma once

#include <optional>

#include "engine/camera/rig_camera.h"

namespace Corvane {

/// Drives the `Camera` beside it from the running `RigCamera` of highest priority, and blends when that
/// changes. It steps in `Phase::Cameras`, so `LateUpdate` sees the view that will be drawn.
class CameraBrain : public Component {
 public:
  bool IsBlending() const { return blendSecondsLeft > 0; }

 private:
  void OnEnable() override;
  void Start() override { Step(0); }
  void Step(float seconds);
  void Show(Shot shot, float seconds);

  /// 0 cuts.
  float blendSeconds = 1;

  Ref<RigCamera> live;
  /// Without noise.
  std::optional<Shot> shown;
  Shot blendStart;
  float blendSecondsLeft = 0;

  FIELDS(CameraBrain, (Component), (), (blendSeconds));
};

}  // namespace Corvane
