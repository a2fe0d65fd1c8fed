#pragma once

#include "engine/scene/object.h"

namespace Corvane {

/// Where a camera is and how much it sees.
struct Shot {
  Vec3 position;
  Quat rotation = kNoRotation;
  float orthographicSize = 16;
};

/// One point of view that a `CameraBrain` may show. It can share its object with the brain.
class RigCamera : public Component {
 public:
  /// The view from where the targets are now. What no target decides is as it last was, at first as authored.
  Shot Aim();

  Ref<Object> follow;
  /// From `follow`, along the world's axes.
  Vec3 followOffset;
  /// How far it then backs away along its line of sight, which leaves the target in mid-screen.
  float followDistance = 0;
  Ref<Object> lookAt;
  float orthographicSize = 16;
  /// The highest is shown; among equals, the last to start running.
  int priority = 10;

 private:
  void Validate() const override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Kept apart from the object, which a brain on it moves by blends and noise.
  Shot shot;

  FIELDS(RigCamera, (Component), (),
         (follow, followOffset, followDistance, lookAt, orthographicSize, priority));
};

}  // namespace Corvane
