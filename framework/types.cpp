#include "framework/types.h"

namespace Corvane {

void RegisterFrameworkTypes(TypeRegistry& types) { RegisterSavesTypes(types); }

}  // namespace Corvane
