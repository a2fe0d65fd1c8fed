#include "game/world/interaction/interaction.h"

#include <fmt/format.h>

namespace Corvane::Tarnwick {

float InteractionCraftable::CostPercent() const {
  return static_cast<float>(craftableCurrentLevel) / static_cast<float>(craftableLevel);
}

std::string InteractionCraftable::CostText() const {
  return fmt::format("{} Level {}", craftableName, craftableLevel);
}

float InteractionResource::CostPercent() const {
  return static_cast<float>(resourcesCount) / static_cast<float>(resourcesRequired);
}

std::string InteractionResource::CostText() const {
  return fmt::format("{}: {}", resourceName, resourcesRequired);
}

}  // namespace Corvane::Tarnwick
