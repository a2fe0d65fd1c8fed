#pragma once

#include "engine/core/math.h"

namespace Corvane {
class Camera;
class Object;
}  // namespace Corvane

namespace Corvane::Tarnwick {

namespace FtMath {

inline constexpr float kOneThirdRadian = 2 * kPi / 3;
inline constexpr Color kClearWhite{1, 1, 1, 0};

/// Where `ray`, which must not be horizontal, meets the plane at height `y`.
Vec3 RayYPlaneIntersection(const Ray& ray, float y);
/// The horizontal unit direction, or zero when one point is straight above the other.
Vec3 DirectionXZ(Vec3 from, Vec3 to);
/// How far along the line from `a` (0) to `b` (1) `value` lies.
float InverseLerpUnclamped(Vec3 a, Vec3 b, Vec3 value);
float InverseLerp(Vec3 a, Vec3 b, Vec3 value);
/// Where a point of the world shows, in the local space of an object of the interface.
Vec3 WorldToScreenSpace(const Camera& camera, const Object& rect, Vec3 world);

/// -1 or +1.
int RandomSign();
Quat RandomYRotation();
float RandomRangeV2(Vec2 range);
/// 0, 90, 180 or 270.
float RandomStraightAngle();

float DistortedSin(float radians);
/// Three sine waves whose times lie a third of a turn apart.
Vec3 ThreeTactPulsation(float time, float amplitude, float frequency);
Vec3 ThreeTactPulsationDistorted(float time, float amplitude, float frequency);

}  // namespace FtMath

}  // namespace Corvane::Tarnwick
