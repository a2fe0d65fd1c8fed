/*
 * Keeps one job's tally of workers and work; leaving a place and adding work both take the promise
 * that `ClaimVacancy` returned.
 */
#include "game/world/parts/work_receiver.h"

#include "engine/core/math.h"

namespace Corvane::Tarnwick {

// With 4 of 10 done this is 1 - 0.4 = 0.6; the clamp keeps it at 0 when work overshoots.
float WorkReceiver::PercentCompleted() const { return 1 - Clamp01(workDone / requiredWork); }

Promise<WorkReceiver> WorkReceiver::ClaimVacancy() {
  ++currentWorkers;
  return {this, 1};
}

void WorkReceiver::UnclaimVacancy(const Promise<WorkReceiver>& claim) {
  claim.AssertSelf(this);
  --currentWorkers;
}

void WorkReceiver::AddWork(const Promise<WorkReceiver>& claim, float work) {
  claim.AssertSelf(this);
  workDone += work;
  if (IsComplete()) WorkCompleteEvent.Raise();
}

void WorkReceiver::Validate() const {
  CheckField(requiredWork >= 1, "requiredWork", "must be at least 1");
  CheckField(maxWorkers >= 0, "maxWorkers", "must not be negative");
}

}  // namespace Corvane::Tarnwick
