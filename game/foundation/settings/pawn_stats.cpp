/*
 * Turns a stat's level back into its index and checks the starting level against the table.
 */
#include "game/foundation/settings/pawn_stats.h"

#include <limits>

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

int APawnStat::GetIndexLevel(const APawnStatLevel* level) const {
  // Compares addresses, so an equal copy of a level isn't found.
  const auto found = std::ranges::find(levels, level);
  if (found != levels.end()) return static_cast<int>(found - levels.begin());
  Log::Error("This PawnStatLevel is not listed");
  return std::numeric_limits<int>::min();
}

void APawnStat::Validate() const {
  // Needs `levels` filled by OnLoaded. Three levels allow 0 to 2; an empty table allows no value.
  CheckField(statLevel >= 0 && statLevel < MaxLevel(), "statLevel", "must be the index of one of the levels");
}

}  // namespace Corvane::Tarnwick
