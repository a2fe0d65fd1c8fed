#include "engine/types.h"

namespace Corvane {

void RegisterEngineTypes(TypeRegistry& types) { RegisterInjectTypes(types); }

}  // namespace Corvane
