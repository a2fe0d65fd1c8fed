#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Corvane::Tarnwick {

class APawnStat;
class CraftableLevel;
class ResourceDropItem;
class Zone;

namespace Settings {
class PawnSkin;
}

// What happens in play.

struct CraftCompleted {
  const CraftableLevel* crafted = nullptr;
};

struct ZoneUnlocked {
  Ref<Zone> zone;
};

struct PawnStatUpgraded {
  const APawnStat* stat = nullptr;
  /// The index of the new level.
  int level = 0;
};

struct ExpeditionRewardClaimed {
  bool boostedByAd = false;
};

struct SpeedUpEnd {};

struct ReinforcementLeft {};

struct TutorialNodeFinished {
  /// The node's analytics event name.
  std::string name;
};

struct TooltipPressed {};

// What the shop grants. It reaches the world in no other way.

struct RewardSkinSignal {
  const Settings::PawnSkin* skin = nullptr;
};

/// The skins that were bought before the game scene had loaded.
struct RewardSkinsRecoverySignal {
  std::vector<const Settings::PawnSkin*> skins;
};

struct RewardSuppliesSignal {
  int boxQuantity = 0;
  const ResourceDropItem* item = nullptr;
};

struct RewardAdSuppliesSignal {};

struct RewardReinforcementSignal {};

struct RewardSpeedupSignal {};

struct ExpeditionMultiplySignal {
  /// False when the purchase failed.
  bool purchased = false;
};

}  // namespace Corvane::Tarnwick
