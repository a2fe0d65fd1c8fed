#pragma once

#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/foundation/settings/pawns_settings.h"

namespace Corvane::Tarnwick {

/// Says how many pawns live in the camp. It also announces the level that the game starts with.
class Beds : public AGenericBasePart<CraftableBeds> {
 public:
  void Init(const PawnsSettings& settings) { pawnsSettings = &settings; }

  int Capacity() const {
    return pawnsSettings->startPawnsQuantity + (IsCrafted() ? LastCraftedLevel()->capacity : 0);
  }

 private:
  void Start() override { InvokeLevelCrafted(); }

  const PawnsSettings* pawnsSettings = nullptr;

  FIELDS(Beds, (AGenericBasePart), (), ());
};

}  // namespace Corvane::Tarnwick
