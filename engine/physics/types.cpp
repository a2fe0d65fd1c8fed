/*
 * Registers the box, the sphere and the body; the abstract collider cannot be created itself.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Corvane {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider>();
  types.Add<RigidBody>();
  types.Add<SphereCollider>();
}

}  // namespace Corvane
