/*
 * Alternates wayward play with fumbling until the time is up or a freeze turns up, then adds the
 * audit's findings and the heap in use.
 */
#include "tests/drive/checks/soak.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "tests/drive/checks/audit.h"
#include "tests/drive/checks/responsiveness.h"
#include "tests/drive/driver.h"
#include "tests/drive/players/fumbler.h"
#include "tests/drive/players/wayward_player.h"

namespace Corvane {

SoakReport Soak(Driver& driver, double seconds, uint64_t seed) {
  SoakReport report;
  Rng rng(seed);
  Audit audit;
  const double endSeconds = Time::Now() + seconds;
  while (Time::Now() < endSeconds && report.faults.empty()) {
    // The condition never holds, so it cannot end the spell before its 5 to 45 seconds are over.
    WaywardPlayer(driver, rng.Next())
        .PlayUntil([](const GameState&) { return false; }, rng.Range(5.0f, 45.0f));

    const double startSeconds = Time::Now();
    report.fumbles += Fumbler(driver, rng.Next()).Play(rng.Range(5.0f, 90.0f));
    // Taken before FindFreeze, so that its waiting does not count as fumbling.
    report.fumbledSeconds += Time::Now() - startSeconds;
    if (const auto freeze = FindFreeze(driver)) report.faults.push_back(*freeze);
  }
  std::ranges::copy(audit.Faults(), std::back_inserter(report.faults));
  report.heapBytes = HeapBytesInUse();
  return report;
}

size_t HeapBytesInUse() {
#if __has_feature(address_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace Corvane
