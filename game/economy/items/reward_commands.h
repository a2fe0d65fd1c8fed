#pragma once

namespace Corvane {
class Container;
}

namespace Corvane::Tarnwick {

/// Binds one command to each reward signal, which calls the service of the game scene that grants it.
void BindRewardCommands(Container& container);

}  // namespace Corvane::Tarnwick
