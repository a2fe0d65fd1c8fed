/*
 * Registers `NastySaver` with a "Save" button that forces a save at once, passing "inspector" to
 * `ForceSave`.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "framework/saves/save_scheduler.h"
#include "game/saves/nasty_saver.h"

namespace Corvane::Tarnwick {

void RegisterGameSavesTypes(TypeRegistry& types) {
  types.Add<NastySaver>().Button("Save", [](NastySaver& saver) { saver.ForceSave("inspector"); });
}

}  // namespace Corvane::Tarnwick
