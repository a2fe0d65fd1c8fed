#pragma once

#include <limits>

#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"

namespace Corvane::Tarnwick {

/// Caps the pawns' stats. It also announces the level that the game starts with.
class Gym : public AGenericBasePart<CraftableGym> {
 public:
  /// Without a gym it is the smallest `int`, which allows no level.
  int MaxStatsLevelIndex() const {
    return IsCrafted() ? LastCraftedLevel()->maxLevelIndex : std::numeric_limits<int>::min();
  }

 private:
  void Start() override { InvokeLevelCrafted(); }

  FIELDS(Gym, (AGenericBasePart), (), ());
};

}  // namespace Corvane::Tarnwick
