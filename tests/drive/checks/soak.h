#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {

class Driver;

struct SoakReport {
  std::vector<std::string> faults;
  int fumbles = 0;
  /// Of game time; the rest was the wayward player's.
  double fumbledSeconds = 0;
  /// In use at the end, with nothing open.
  size_t heapBytes = 0;
};

/// Spells of fumbling and of wayward play, for `seconds` of game time and under an `Audit`. The game must
/// come back to life after each spell of fumbling, or the soak ends there.
SoakReport Soak(Driver& driver, double seconds, uint64_t seed);

size_t HeapBytesInUse();

}  // namespace Corvane
