#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {
class Model;
}

namespace Corvane::Tarnwick {

class AWorldObject;

/// How a thing in the city looks from the game's camera, and what a finger on it meets.
struct Sight {
  /// Of its silhouette, what nothing stands in front of.
  float seenShare = 0;
  /// The model that covers most of the rest.
  std::string worstScreen;
  /// Of what is seen, where a tap reaches it.
  float tappedShare = 0;
  /// Of what is seen, where a tap reaches another thing.
  float stolenShare = 0;
  std::string thief;
};

/// Works a `Sight` out from the models' triangles at rest, so it needs no GL. The camera is orthographic and
/// never turns, so where it stands makes no difference.
class SightLines {
 public:
  /// Takes note of the scenery, which never changes.
  SightLines();

  Sight Of(const AWorldObject& thing) const;

 private:
  /// A model in the camera's axes: x and y across the screen, z into it.
  struct Figure {
    const Model* model;
    Mat4 toView;
    Bounds bounds;
  };
  class DepthMap;

  Figure Place(const Model& model, const Mat4& toWorld) const;

  Quat viewRotation;
  std::vector<Figure> scenery;
};

}  // namespace Corvane::Tarnwick
