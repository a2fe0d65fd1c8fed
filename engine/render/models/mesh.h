#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

/// An sRGB colour with straight alpha, a byte to a channel.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(const Color& color) {
  return PackedColor(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

/// A model as flat-shaded triangles in its rest pose. There are no normals: a triangle faces along
/// cross(b - a, c - a), wherever its points have been moved to.
struct Mesh {
  struct Point {
    Vec3 position;
    int bone = 0;
    float sway = 0;    ///< How far the wind moves it, in metres.
    float ripple = 0;  ///< How far waves lift it, in metres.
  };

  struct Triangle {
    std::array<uint32_t, 3> points;
    std::array<PackedColor, 3> colors;
    uint8_t glow = 0;   ///< 255 ignores the light altogether.
    uint8_t grain = 0;  ///< The strength of the ground pattern.
    bool twoSided = false;
    bool castsShadow = true;
  };

  std::vector<Point> points;
  std::vector<Triangle> triangles;
  Bounds bounds;
};

}  // namespace Corvane
