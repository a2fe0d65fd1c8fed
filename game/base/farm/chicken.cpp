/*
 * Switches a chicken's size models by identity and picks random places for chickens within a
 * farm's bounds.
 */
#include "game/base/farm/chicken.h"

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void Chicken::Show(const Object& size) {
  for (Object* model : {&*smallChicken, &*normalChicken, &*bigChicken}) model->SetActive(model == &size);
}

Vec3 ChickenFarmBounds::GetRandomPosition() const {
  // Offsets are added in local space and transformed last, so the area turns with its owner. A
  // middle of 1 and a `maxX` of 3 give -2 to 4.
  const Vec3 middle = chickenFarm->LocalPosition();
  const float x = middle.x + Random().Range(-maxX, maxX);
  const float z = middle.z + Random().Range(-maxZ, maxZ);
  return Owner().TransformPoint({x, yPos, z});
}

}  // namespace Corvane::Tarnwick
