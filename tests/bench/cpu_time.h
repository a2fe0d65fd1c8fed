#pragma once

#include <ctime>

namespace Corvane {

/// The seconds for which this thread works on `step`: neither its waits nor other programs count.
double CpuSecondsOf(const auto& step) {
  const auto now = [] {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  step();
  return now() - start;
}

}  // namespace Corvane
