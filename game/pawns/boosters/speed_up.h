#pragma once

#include "game/pawns/boosters/booster.h"

namespace Corvane::Tarnwick {

/// Makes pawns and their mounts walk faster, for longer with each use.
class SpeedUp : public ABooster {
 public:
  bool Available() const { return isAvailable; }
  /// Whether the speed-up runs, which is not the component's `IsEnabled`.
  bool Enabled() const { return isOn; }
  /// 1 unless it runs.
  float Factor() const;
  /// The seconds that `Enable` would give.
  float NextDuration() const;

  void SetAvailable(bool available, bool free) override;
  void Buy() override;
  /// While it runs already, the new use is added to what is left.
  void Enable();
  void Disable();

  Event<> EnabledEvent;
  Event<> DisabledEvent;

 private:
  void OnTimeUp() override { Disable(); }

  bool isAvailable = false;
  bool isOn = false;
  int useCount = 0;

  FIELDS(SpeedUp, (ABooster), (), ());
};

}  // namespace Corvane::Tarnwick
