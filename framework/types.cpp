#include "framework/types.h"

namespace Corvane {

void RegisterFrameworkTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Corvane
