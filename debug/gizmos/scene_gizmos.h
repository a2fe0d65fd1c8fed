#pragma once

#include <optional>

#include "debug/gizmos/gizmos.h"

namespace Corvane::Tarnwick {

class Zone;

/// The box around the positions of all that the zone blocks; none when it blocks nothing.
std::optional<Bounds> ZoneBounds(const Zone& zone);

/// The drawings of the zones and their blockers, the airplane and the paths in the loaded scenes.
Gizmos DrawSceneGizmos();

}  // namespace Corvane::Tarnwick
