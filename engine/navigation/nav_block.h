#pragma once

#include <vector>

#include "engine/render/models/footprint.h"
#include "engine/scene/component.h"

namespace Corvane {

class NavSurface;

/// Rectangles of ground around an object that nobody walks on: its `blocks` or, when it lists none, those of
/// the models at and under the object.
class NavShape : public Component {
 public:
  /// In the world, where the object is now.
  std::vector<Footprint> Footprints() const;

 private:
  std::vector<Footprint> blocks;

  FIELDS(NavShape, (Component), (), (blocks));
};

/// Blocks for good: it is baked into the surface whether its object is active or not.
class NavBlock : public NavShape {
  FIELDS(NavBlock, (NavShape), (), ());
};

/// Blocks the ground on which it stood when it started to run, until it is disabled, deactivated or
/// destroyed.
class NavObstacle : public NavShape {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<NavSurface> surface;

  FIELDS(NavObstacle, (NavShape), (), ());
};

}  // namespace Corvane
