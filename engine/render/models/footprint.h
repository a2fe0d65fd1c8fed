#pragma once

#include "engine/core/math.h"

namespace Corvane {

class DataNode;

/// A rectangle of ground that nobody can walk on.
struct Footprint {
  Vec3 center;
  Vec2 size;  ///< Along its own x and z.
  float yaw = 0;

  /// `[x, z, width, depth, yaw]`; the yaw may be left out.
  void ReadData(const DataNode& node);
  bool operator==(const Footprint&) const = default;

  /// Whether the spot (x, z) is within `margin` of it.
  bool Covers(Vec2 spot, float margin = 0) const {
    const Vec3 offset(spot.x - center.x, 0, spot.y - center.z);
    if (std::max(std::abs(offset.x), std::abs(offset.z)) > size.x + size.y + 2 * margin) return false;
    const Vec3 local = glm::abs(AngleAxis(-yaw, kUp) * offset);
    return local.x <= size.x / 2 + margin && local.z <= size.y / 2 + margin;
  }

  Footprint Transformed(const Mat4& matrix) const {
    const Mat4 placed = matrix * Compose(center, Euler({0, yaw, 0}), {size.x, 1, size.y});
    const Vec2 across(placed[0].x, placed[0].z);
    const Vec2 along(placed[2].x, placed[2].z);
    return {placed[3], {glm::length(across), glm::length(along)}, glm::degrees(std::atan2(along.x, along.y))};
  }
};

}  // namespace Corvane
