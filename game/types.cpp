#include "game/types.h"

namespace Corvane::Tarnwick {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Corvane::Tarnwick
