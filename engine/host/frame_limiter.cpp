#include "engine/host/frame_limiter.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Corvane {

float FrameLimiter::AwaitFrame(int framesPerSecond) {
  const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  due = std::max(due + period, Steady::now());
  std::this_thread::sleep_until(due);
  const Steady::time_point previous = std::exchange(began, Steady::now());
  return std::chrono::duration<float>(began - previous).count();
}

}  // namespace Corvane
