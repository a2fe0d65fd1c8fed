/*
 * Brings a component's hooks in line with its own flag and its object's state. Each flag is
 * exchanged before its hook runs, so a nested `Refresh` does not repeat it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace Corvane {

void Component::SetEnabled(bool value) {
  enabled = value;
  if (!owner->IsDormant()) Refresh();
}

void Component::Refresh() {
  if (owner->IsActive() && !std::exchange(awake, true)) Log::Guard([&] { Awake(); });

  const bool shouldRun = enabled && owner->IsActive();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (shouldRun) {
    if (!started) Engine::Current().Get<Scenes>().QueueStart(*this);
    Log::Guard([&] { OnEnable(); });
  } else {
    // Subscriptions and routines end first, so neither can act on what `OnDisable` takes down.
    whileEnabled.Clear();
    routines.StopAll();
    Log::Guard([&] { OnDisable(); });
  }
}

void Component::Retire() {
  if (std::exchange(awake, false)) Log::Guard([&] { OnDestroy(); });
  whileEnabled.Clear();
  whileAlive.Clear();
  routines.StopAll();
}

}  // namespace Corvane
