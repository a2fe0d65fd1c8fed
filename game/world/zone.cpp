/*
 * Passes a zone's saved open state on to everything it blocks, at setup and again on opening.
 */
#include "game/world/zone.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/object.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/signals.h"
#include "game/saves/environment_save.h"
#include "game/world/interaction/blockees.h"

namespace Corvane::Tarnwick {

void Zone::Init(EnvironmentSave& save, AnalyticsEvents& analyticsEvents, SignalBus& bus,
                std::vector<IZoneBlocked*> installed) {
  analytics = &analyticsEvents;
  signalBus = &bus;
  if (installed.empty()) installed = Owner().FindAllInChildren<IZoneBlocked>(Among::All);
  blockees.assign(installed.begin(), installed.end());
  isOpen = save.IsOpenIdBool(id);
  // Comes before the refresh, which passes on the flag's current value.
  if (unlockedOnStart) isOpen.Set(true);
  RefreshChildren();
}

void Zone::Unblock() {
  if (!unlockedOnStart) {
    // Fired before the flag is set, so at this point a zone opened for the first time still reads
    // as shut.
    signalBus->Fire(ZoneUnlocked{this});
    analytics->Send(eventName);
  }
  isOpen.Set(true);
  RefreshChildren();
}

void Zone::RefreshChildren() {
  for (const Ref<IZoneBlocked>& blockee : blockees) {
    if (blockee) blockee->SetBlockedByZone(!IsOpen());
  }
}

}  // namespace Corvane::Tarnwick
