#include "engine/types.h"

namespace Corvane {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterCameraTypes(types);
  RegisterInjectTypes(types);
  RegisterServiceTypes(types);
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
}

}  // namespace Corvane
