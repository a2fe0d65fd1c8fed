#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

/// An orthographic view along its object's forward direction that fills the screen.
class Camera : public Component {
 public:
  /// The camera that the world is drawn from: of those that run, the last to start. Null when none runs.
  static Camera* Main();

  /// Half the width and height of the view, in metres.
  Vec2 HalfSize() const;

  /// Pixels in x and y, and in z the metres in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// Starts on the camera's own plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// Half the height of the view, in metres.
  float orthographicSize = 16;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  FIELDS(Camera, (Component), (), (orthographicSize));
};

}  // namespace Corvane
