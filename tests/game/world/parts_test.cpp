/*
 * Checks how work adds up in a `WorkReceiver`, how its claims end, and the curve of the outline's
 * blink.
 */
#include <gtest/gtest.h>

#include "game/world/outlines/outline_settings.h"
#include "game/world/parts/work_receiver.h"

namespace Corvane::Tarnwick {
namespace {

TEST(WorkReceiver, AdmitsItsWorkersAndReportsEveryAdditionThatLeavesItComplete) {
  WorkReceiver work(10, /*maxWorkers=*/1);
  int completions = 0;
  const Connection counting = work.WorkCompleteEvent.Subscribe([&] { ++completions; });

  const Promise<WorkReceiver> claim = work.ClaimVacancy();
  EXPECT_FALSE(work.IsVacant());
  work.AddWork(claim, 8);
  // The figure is the share still to do: 8 of 10 leaves 0.2. At 12 and 16 it stays at 0 instead of
  // going negative, and both additions raise the event.
  EXPECT_NEAR(work.PercentCompleted(), 0.2f, 1e-6);
  EXPECT_EQ(completions, 0);

  work.AddWork(claim, 4);
  work.AddWork(claim, 4);
  EXPECT_EQ(work.PercentCompleted(), 0);
  EXPECT_EQ(completions, 2);

  work.UnclaimVacancy(claim);
  EXPECT_TRUE(work.IsVacant());
}

TEST(WorkReceiver, AClaimGoesStaleWithItsReceiver) {
  // The receiver is a temporary that dies at the end of this statement, so the claim outlives it.
  const Promise<WorkReceiver> claim = WorkReceiver(1, 0).ClaimVacancy();
  EXPECT_FALSE(claim.Key());
}

TEST(OutlineSettings, TheBlinkRisesAndFallsAlsoAfterDaysOfPlay) {
  const OutlineSettings settings;
  // 1e6 seconds is more than eleven days. The offsets 0.25 and 1.75 lie equally far from the peak
  // at 1.
  for (const double start : {0.0, 1e6}) {
    EXPECT_EQ(settings.BlinkAlpha(start), 0);
    EXPECT_EQ(settings.BlinkAlpha(start + 1), 1);
    EXPECT_EQ(settings.BlinkAlpha(start + 0.25), settings.BlinkAlpha(start + 1.75));
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
