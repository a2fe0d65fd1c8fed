/*
 * Sleeps by the steady clock but measures by one that counts suspended time, so the first frame
 * after a suspend reports the whole gap.
 */
#include "engine/host/frame_limiter.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace Corvane {

std::chrono::nanoseconds FrameLimiter::SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

float FrameLimiter::AwaitFrame(int framesPerSecond) {
  const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  // With a 10 ms period and the last frame due at 100, a call at 104 waits until 110, while one at
  // 125 goes at once and puts the next at 135.
  due = std::max(due + period, Steady::now());
  std::this_thread::sleep_until(due);
  const std::chrono::nanoseconds previous = std::exchange(began, SinceBoot());
  return std::chrono::duration<float>(began - previous).count();
}

}  // namespace Corvane
