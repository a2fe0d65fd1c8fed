/*
 * Binds the open flag to the value saved under this id.
 */
#include "game/world/parts/unlock_behaviour.h"

#include "game/saves/environment_save.h"

namespace Corvane::Tarnwick {

void UnlockBehaviour::Init(EnvironmentSave& save) { isOpen = save.IsOpenIdBool(id); }

}  // namespace Corvane::Tarnwick
