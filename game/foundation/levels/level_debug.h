/*
 * Sends the signals for an ending by hand; as both derive from `ILevelEnding`, its subscribers get
 * them too, such as the pause of the level's time counter.
 */
#pragma once

#include "engine/inject/signal_bus.h"
#include "game/foundation/levels/level_signals.h"

namespace Corvane::Tarnwick {

/// Ends the level from the inspector.
class LevelDebug : public Component {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

  void Complete() { signalBus->Fire<LevelCompleting>(); }
  void Fail() { signalBus->Fire<LevelFailing>(); }

 private:
  SignalBus* signalBus = nullptr;

  FIELDS(LevelDebug, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
