#pragma once

#include "engine/core/math.h"

/// Navigation works on a plane, where a point is the world's (x, z).
namespace Corvane {

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Raised(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// The direction of a yaw in radians.
inline Vec2 YawDirection(float yaw) { return {std::sin(yaw), std::cos(yaw)}; }
inline float YawOf(Vec2 direction) { return std::atan2(direction.x, direction.y); }
/// The shorter way round, in radians; to the right is positive.
inline float TurnBetween(float fromYaw, float toYaw) { return std::remainder(toYaw - fromYaw, 2 * kPi); }

}  // namespace Corvane
