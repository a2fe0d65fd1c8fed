#pragma once

#include "engine/core/fields.h"

namespace Corvane::Tarnwick {

/// A craft first has its resources brought, then is worked on. Saves hold these names.
enum class CraftState { Packing, Crafting, Completed };
ENUM_NAMES(CraftState, Packing, Crafting, Completed);

}  // namespace Corvane::Tarnwick
