/*
 * Carries out what follows a purchase of a reward item, and checks the quantity of a drop.
 */
#include "game/economy/items/game_items.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

void RewardItem::Init(SignalBus& bus, AnalyticsEvents& analyticsEvents) {
  signalBus = &bus;
  analytics = &analyticsEvents;
}

void RewardItem::BoughtSucceeded() {
  TrackAnalyticEvent();
  FireReward();
}

// The default for a failure; `ExpeditionMultiplyItem` replaces it with a signal.
void RewardItem::BoughtFailed() { Log::Warning("Shop item purchase failed."); }

void ResourceDropItem::Validate() const {
  TWShopItem::Validate();
  CheckField(dropQuantity >= 1, "dropQuantity", "must be at least 1");
}

}  // namespace Corvane::Tarnwick
