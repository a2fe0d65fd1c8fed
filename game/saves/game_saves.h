#pragma once

namespace Corvane {
class Container;
namespace Saves {
class SaveTypes;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

Saves::SaveTypes SaveRecordTypes();

/// Adds the game's records to the save system and binds the nine sections, in the order in which they are
/// applied and written.
void BindSaveSections(Container& container);

}  // namespace Corvane::Tarnwick
