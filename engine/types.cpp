#include "engine/types.h"

namespace Corvane {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterCameraTypes(types);
  RegisterInjectTypes(types);
  RegisterPhysicsTypes(types);
}

}  // namespace Corvane
