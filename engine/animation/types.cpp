/*
 * Adds the animator and its controller to the registry passed in, neither with buttons.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/type_registry.h"

namespace Corvane {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Animator>();
  types.Add<AnimatorController>();
}

}  // namespace Corvane
