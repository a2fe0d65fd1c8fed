#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

/// Hosts the routines of the game scene's plain services, so that they end with the scene.
class RoutineService : public Component {
  FIELDS(RoutineService, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
