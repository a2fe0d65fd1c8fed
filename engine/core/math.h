#pragma once

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: +X right, +Y up, +Z forward, one unit a metre. Angles are in degrees.
/// The screen is in pixels, with y growing upwards from the bottom left.
namespace Corvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  Bounds Including(Vec3 point) const { return Between(glm::min(Min(), point), glm::max(Max(), point)); }
  Bounds Including(const Bounds& other) const { return Including(other.Min()).Including(other.Max()); }
  /// The box around this one's corners after `matrix` has moved them.
  Bounds Transformed(const Mat4& matrix) const;
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Unclamped, so that overshooting eases work.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);

inline float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` turns into `rotation`, each from -180 to 180.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z onto `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Corvane
