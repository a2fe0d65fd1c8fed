#pragma once

#include <chrono>

namespace Corvane {

/// Paces frames by sleeping. A late frame is not made up for by hurrying the next ones.
class FrameLimiter {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  float AwaitFrame(int framesPerSecond);

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point began = Steady::now();
  Steady::time_point due = began;
};

}  // namespace Corvane
