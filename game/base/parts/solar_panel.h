#pragma once

#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"

namespace Corvane::Tarnwick {

/// Does nothing but stand there: other crafts require it.
class SolarPanel : public AGenericBasePart<CraftableSolarPanel> {
  FIELDS(SolarPanel, (AGenericBasePart), (), ());
};

}  // namespace Corvane::Tarnwick
