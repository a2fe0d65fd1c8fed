/*
 * Builds and takes apart the rotations, transforms and boxes of a left-handed world, with degrees
 * at the interface and radians only inside.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Absolute axes make the parts of the size add up instead of cancelling: a quarter turn about Y
  // takes size (2, 1, 4) to (4, 1, 2).
  const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return {Vec3(matrix * Vec4(center, 1)), reach * size};
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, the turns about Y and Z are the same turn; Y takes all of it.
  if (std::abs(sinX) > 0.99999f) return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // The cross product is zero when forward runs along up; a world axis that is not parallel to it
  // stands in.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
  return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Corvane
