/*
 * Runs the timed walking boost: a free offer starts it at once, a paid one only places a shop
 * order, and the countdown or a call to `Disable` ends it.
 */
#include "game/pawns/boosters/speed_up.h"

#include "engine/inject/signal_bus.h"
#include "framework/shop/shop.h"
#include "game/economy/items/game_items.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {

float SpeedUp::Factor() const { return isOn ? settings->speedUpFactor : 1; }

float SpeedUp::NextDuration() const { return settings->GetSpeedUpDurationInSeconds(useCount, adsFree); }

void SpeedUp::SetAvailable(bool available, bool free) {
  isAvailable = available;
  adsFree = available && free;
  AvailableChangeEvent.Raise(available);
}

void SpeedUp::Buy() {
  if (adsFree) {
    Enable();
  } else {
    shop->Buy(*settings->speedUpShopItem);
  }
}

void SpeedUp::Enable() {
  isOn = true;
  // The duration must be read before the count goes up; with 20 seconds left and 30 granted, the
  // countdown restarts at 50.
  StartCountdown(Countdown() + NextDuration());
  ++useCount;
  EnabledEvent.Raise();
}

void SpeedUp::Disable() {
  StopCountdown();
  isOn = false;
  adsFree = false;
  DisabledEvent.Raise();
  signalBus->Fire(SpeedUpEnd{});
}

}  // namespace Corvane::Tarnwick
