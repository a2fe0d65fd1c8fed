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

  /// Unlike `Steady`, it runs on while the machine sleeps. The engine's date is the sum of its frames.
  static std::chrono::nanoseconds SinceBoot();

  std::chrono::nanoseconds began = SinceBoot();
  Steady::time_point due = Steady::now();
};

}  // namespace Corvane
