#pragma once

#include "engine/core/log.h"
#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {

/// Grants nothing, and only warns of what it is asked for. It is not bound: rewards go by signal to the
/// commands of `BindRewardCommands`.
class ShopRewardsService {
 public:
  void RewardDrops(int quantity) const { Log::Warning("RewardDrops {}", quantity); }
  void RewardSkin(const Settings::PawnSkin& skin) const { Log::Warning("RewardSkin {}", skin.AssetName()); }
};

}  // namespace Corvane::Tarnwick
