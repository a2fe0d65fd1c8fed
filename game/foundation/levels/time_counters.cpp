/*
 * Each counter adds the real time of a frame in `Phase::Update` unless it is paused. The service
 * restarts and pauses the level's counter on signals, while the total runs on.
 */
#include "game/foundation/levels/time_counters.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/engine.h"
#include "game/foundation/levels/level_signals.h"

namespace Corvane::Tarnwick {

TimeCounter::TimeCounter() {
  tick = Engine::Current().During(Phase::Update, [this] {
    if (!isPaused) seconds += Time::RealDelta();
  });
}

void TimeCounter::Initialize() {
  seconds = 0;
  // Needed because the ending of the last level has left the level's counter paused.
  isPaused = false;
}

void TimeCounterService::Init(ITimeCounter& level, ITimeCounter& total, SignalBus& bus) {
  levelTimeCounter = &level;
  totalTimeCounter = &total;
  signalBus = &bus;
}

void TimeCounterService::Initialize() {
  totalTimeCounter->Initialize();
  subscriptions += signalBus->Subscribe<LevelStarted>(levelTimeCounter, &ITimeCounter::Initialize);
  subscriptions += signalBus->Subscribe<ILevelEnding>(levelTimeCounter, &ITimeCounter::Pause);
}

}  // namespace Corvane::Tarnwick
