#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Corvane::Tarnwick {

/// The names of the parameters of the pawns' animator.
class PawnAnimationSettings : public Asset {
 public:
  struct AnimationSettings {
    /// The bool that keeps the animation on, or the trigger that plays it once.
    std::string key;
    /// The float that scales it.
    std::string speed;

    FIELDS(AnimationSettings, (), (key, speed), ());
  };

  AnimationSettings runSettings;
  AnimationSettings pickUpSettings;
  AnimationSettings lootingSettings;
  AnimationSettings craftingSettings;
  AnimationSettings grinderSettings;
  std::string sittingTrigger;
  std::string carryingTrigger;

  FIELDS(PawnAnimationSettings, (Asset),
         (runSettings, pickUpSettings, lootingSettings, craftingSettings, grinderSettings, sittingTrigger,
          carryingTrigger),
         ());
};

}  // namespace Corvane::Tarnwick
