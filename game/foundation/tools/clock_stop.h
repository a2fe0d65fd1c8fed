#pragma once

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

/// Keeps the game clock stopped for as long as it lives. Stops may overlap and end in any order: when the
/// last has ended, the clock runs at the scale that it had before the first, unless one of them named
/// another.
class ClockStop {
 public:
  ClockStop() : stops(Engine::Current().Get<Stops>()) {
    if (stops.count++ == 0) stops.scaleAfter = std::exchange(stops.clock.timeScale, 0);
  }
  explicit ClockStop(float scaleAfter) : ClockStop() { stops.scaleAfter = scaleAfter; }
  ClockStop(const ClockStop&) = delete;
  ~ClockStop() {
    if (--stops.count == 0) stops.clock.timeScale = stops.scaleAfter;
  }

 private:
  struct Stops {
    explicit Stops(Engine& engine) : clock(engine.clock) {}

    Clock& clock;
    int count = 0;
    float scaleAfter = 1;
  };

  Stops& stops;
};

}  // namespace Corvane::Tarnwick
