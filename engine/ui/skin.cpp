/*
 * Asks the resources for the shared skin on every call.
 */
#include "engine/ui/skin.h"

#include "engine/assets/resources.h"

namespace Corvane {

const Skin& Skin::Current() { return Resources::Current().Load<Skin>("UI/Kit/Skin"); }

}  // namespace Corvane
