#pragma once

#include "framework/saves/save_types.h"

namespace Corvane {
class Container;
}

namespace Corvane::Tarnwick {

/// The record types that the game's saves hold.
Saves::SaveTypes GameSaveTypes();

/// Binds the nine sections, in the order in which they are applied and written.
void BindSaveSections(Container& container);

}  // namespace Corvane::Tarnwick
