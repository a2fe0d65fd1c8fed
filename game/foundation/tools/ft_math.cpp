/*
 * Stateless helpers for geometry, interpolation, random values and wave motion. The two pulsations
 * share their angles and differ only in the wave they apply.
 */
#include "game/foundation/tools/ft_math.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

namespace FtMath {
namespace {

// The frequency scales the offsets along with the time.
Vec3 ThreeTactAngles(float time, float frequency) {
  return (time + Vec3(0, 1, 2) * kOneThirdRadian) * frequency;
}

}  // namespace

// Returns `y` itself, so that rounding cannot lift the point off the plane.
Vec3 RayYPlaneIntersection(const Ray& ray, float y) {
  const Vec3 point = ray.At((y - ray.origin.y) / ray.direction.y);
  return {point.x, y, point.z};
}

Vec3 DirectionXZ(Vec3 from, Vec3 to) { return Normalized(Vec3(to.x - from.x, 0, to.z - from.z)); }

// Projects `value` onto the line, so its distance from the line does not count; `a` and `b` must
// differ. With a = (0, 0, 0), b = (4, 0, 0) and value = (1, 3, 0) it is 4 / 16 = 0.25.
float InverseLerpUnclamped(Vec3 a, Vec3 b, Vec3 value) {
  return glm::dot(value - a, b - a) / SquaredDistance(a, b);
}

float InverseLerp(Vec3 a, Vec3 b, Vec3 value) { return Clamp01(InverseLerpUnclamped(a, b, value)); }

Vec3 WorldToScreenSpace(const Camera& camera, const Object& rect, Vec3 world) {
  return rect.InverseTransformPoint({Vec2(camera.WorldToScreenPoint(world)), 0});
}

int RandomSign() { return Random().Range(0, 2) * 2 - 1; }

Quat RandomYRotation() { return AngleAxis(Random().Value() * 360, kUp); }

float RandomRangeV2(Vec2 range) { return Random().Range(range.x, range.y); }

float RandomStraightAngle() { return 90 * std::nearbyint(3 * Random().Value()); }

// The inner sine moves the phase by at most 0.2, so zeros stay at multiples of pi while crests
// come earlier.
float DistortedSin(float radians) { return std::sin(radians + 0.2f * std::sin(radians)); }

Vec3 ThreeTactPulsation(float time, float amplitude, float frequency) {
  return amplitude * glm::sin(ThreeTactAngles(time, frequency));
}

Vec3 ThreeTactPulsationDistorted(float time, float amplitude, float frequency) {
  const Vec3 angles = ThreeTactAngles(time, frequency);
  return amplitude * Vec3(DistortedSin(angles.x), DistortedSin(angles.y), DistortedSin(angles.z));
}

}  // namespace FtMath

}  // namespace Corvane::Tarnwick
