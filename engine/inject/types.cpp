/*
 * Adds `Context` to the type registry, but not the abstract `Installer`.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/context.h"

namespace Corvane {

void RegisterInjectTypes(TypeRegistry& types) { types.Add<Context>(); }

}  // namespace Corvane
