#pragma once

#include "engine/core/math.h"

namespace Corvane {

/// A rectangle of ground that nobody can walk on.
struct Footprint {
  Vec3 center;
  Vec2 size;  ///< Along its own x and z.
  float yaw = 0;

  Footprint Transformed(const Mat4& matrix) const {
    const Mat4 placed = matrix * Compose(center, Euler({0, yaw, 0}), {size.x, 1, size.y});
    const Vec2 across(placed[0].x, placed[0].z);
    const Vec2 along(placed[2].x, placed[2].z);
    return {placed[3], {glm::length(across), glm::length(along)}, glm::degrees(std::atan2(along.x, along.y))};
  }
};

}  // namespace Corvane
