#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace Corvane {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

/// The nearest running collider on one of `layers` that `ray` enters, however far away.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::Everything());

}  // namespace Corvane
