/*
 * Tries the ray on each enabled collider whose layer is in the mask and keeps the closest entry.
 * At equal distances the collider met first stays.
 */
#include "engine/physics/raycast.h"

#include "engine/scene/roster.h"

namespace Corvane {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Roster<Collider>::All()) {
    if (!layers.Contains(collider->layer)) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RaycastHit{collider, ray.At(*distance), *distance};
    }
  }
  return nearest;
}

}  // namespace Corvane
