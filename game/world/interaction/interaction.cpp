/*
 * Turns a cost into the share of it already met and the phrase that states it.
 */
#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {

float InteractionCraftable::CostPercent() const {
  // The casts keep the fraction: level 1 of 2 gives 0.5, and 3 of 2 gives 1.5, as nothing caps it.
  return static_cast<float>(craftableCurrentLevel) / static_cast<float>(craftableLevel);
}

Phrase InteractionCraftable::CostText() const { return {"{0} Level {1}", craftableName, craftableLevel}; }

float InteractionResource::CostPercent() const {
  return static_cast<float>(resourcesCount) / static_cast<float>(resourcesRequired);
}

Phrase InteractionResource::CostText() const { return {"{0}: {1}", resourceName, resourcesRequired}; }

}  // namespace Corvane::Tarnwick
