/*
 * Logs a warning with the quantity or the skin's asset name, and changes no state.
 */
#include "game/economy/items/shop_rewards_service.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

void ShopRewardsService::RewardDrops(int quantity) const { Log::Warning("RewardDrops {}", quantity); }

void ShopRewardsService::RewardSkin(const Settings::PawnSkin& skin) const {
  Log::Warning("RewardSkin {}", skin.AssetName());
}

}  // namespace Corvane::Tarnwick
