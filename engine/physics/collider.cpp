/*
 * Finds where a ray enters a box or a sphere. Intersect takes the object's place, turn and scale
 * out of the ray, and the shape's Entry then solves the simpler case around its own centre.
 * Colliders stand on a shared roster only while enabled, and raycasts go through that roster.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace Corvane {

RigidBody* Collider::AttachedBody() const { return Owner().FindInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
  return Bounds{center, LocalSize()}.Transformed(Owner().WorldMatrix());
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
  const glm::mat3 axes(Owner().WorldMatrix());
  // An object scaled to nothing along an axis has no inverse, so it counts as missed.
  if (glm::determinant(axes) == 0) return {};
  const glm::mat3 toLocal = glm::inverse(axes);
  // The direction keeps the length that the inverse gives it, so a number of steps here is equally
  // far along the world ray.
  const auto distance = Entry(toLocal * (ray.origin - Owner().Position()) - center, toLocal * ray.direction);
  // An empty optional compares below any number, so a miss ends up empty here too.
  return distance >= 0.0f ? distance : std::nullopt;
}

void Collider::OnEnable() { Roster<Collider>::Add(*this); }

void Collider::OnDisable() { Roster<Collider>::Remove(*this); }

void BoxCollider::Validate() const {
  CheckField(size.x > 0 && size.y > 0 && size.z > 0, "size", "must be above 0 each way");
}

std::optional<float> BoxCollider::Entry(Vec3 origin, Vec3 step) const {
  float entry = std::numeric_limits<float>::lowest();
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (step[axis] == 0) {
      if (std::abs(origin[axis]) > half) return {};
      continue;
    }
    // With size 2, origin -5 and step 1, the middle is 5 and the reach 1: this axis is entered at
    // 4 and left at 6.
    const float middle = -origin[axis] / step[axis];
    const float reach = half / std::abs(step[axis]);
    entry = std::max(entry, middle - reach);
    exit = std::min(exit, middle + reach);
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Validate() const { CheckField(radius > 0, "radius", "must be above 0"); }

std::optional<float> SphereCollider::Entry(Vec3 origin, Vec3 step) const {
  const float middle = -glm::dot(origin, step) / glm::dot(step, step);
  const float miss = glm::length(origin + step * middle);
  if (miss > radius) return {};
  // With radius 0.5, a centre 3 straight ahead and a step of length 2, this is 1.5 - 0.5 / 2 =
  // 1.25 steps.
  return middle - std::sqrt(radius * radius - miss * miss) / glm::length(step);
}

}  // namespace Corvane
