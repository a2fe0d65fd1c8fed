/*
 * Checks that a shared loop takes each turn exactly once, for several numbers of helpers and
 * turns, and that an exception in one turn comes out of `Run` and leaves the loop usable.
 */
#include "engine/core/shared_loop.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Corvane {
namespace {

TEST(SharedLoopTest, TakesEveryTurnOnceLoopAfterLoop) {
  for (const int helpers : {0, 1, 3}) {
    SharedLoop loop(helpers);
    for (const int count : {0, 1, 2, 7, 500}) {
      std::vector<std::atomic<int>> taken(count);
      loop.Run(count, [&](int turn) { ++taken[turn]; });
      EXPECT_TRUE(std::ranges::all_of(taken, [](const auto& times) { return times == 1; }))
          << count << " turns, " << helpers << " helpers";
    }
  }
}

TEST(SharedLoopTest, TheFirstFailureReachesTheCallerAndTheLoopGoesOnWorking) {
  SharedLoop loop(2);
  std::atomic<int> taken = 0;
  EXPECT_THROW(loop.Run(1000,
                        [&](int turn) {
                          ++taken;
                          if (turn == 3) throw std::runtime_error("turn 3");
                          // Holds the other turns up, so that the failure can stop the loop long
                          // before all 1000 are taken.
                          std::this_thread::sleep_for(std::chrono::microseconds(100));
                        }),
               std::runtime_error);
  EXPECT_LT(taken, 500);  // Taking all would have kept them busy for 30 ms.

  taken = 0;
  loop.Run(10, [&](int) { ++taken; });
  EXPECT_EQ(taken, 10);
}

}  // namespace
}  // namespace Corvane
