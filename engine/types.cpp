/*
 * Passes one registry to the registration function of each engine area in turn, so that a single
 * call covers them all.
 */
#include "engine/types.h"

namespace Corvane {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterAnimationTypes(types);
  RegisterCameraTypes(types);
  RegisterInjectTypes(types);
  RegisterServiceTypes(types);
  RegisterParticleTypes(types);
  RegisterNavigationTypes(types);
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
  RegisterUITypes(types);
}

}  // namespace Corvane
