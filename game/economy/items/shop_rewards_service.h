#pragma once

#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {

/// Grants nothing, and only warns of what it is asked for. It is not bound: rewards go by signal to the
/// commands of `BindRewardCommands`.
class ShopRewardsService {
 public:
  void RewardDrops(int quantity) const;
  void RewardSkin(const Settings::PawnSkin& skin) const;
};

}  // namespace Corvane::Tarnwick
