#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

/// A job that pawns add work to, in seconds of one worker at speed 1. Progress is never saved.
class WorkReceiver : public Tracked {
 public:
  WorkReceiver() = default;
  /// `maxWorkers` 0 admits any number.
  WorkReceiver(float requiredWork, int maxWorkers) : requiredWork(requiredWork), maxWorkers(maxWorkers) {}

  float RequiredWork() const { return requiredWork; }
  float WorkLeft() const { return requiredWork - workDone; }
  bool IsComplete() const { return workDone >= requiredWork; }
  int CurrentWorkers() const { return currentWorkers; }
  bool AllowInfiniteWorkers() const { return maxWorkers == 0; }
  bool IsVacant() const { return AllowInfiniteWorkers() || currentWorkers < maxWorkers; }
  /// The fraction still to do: 1 before any work, 0 when finished.
  float PercentCompleted() const;

  /// The caller asks `IsVacant` first.
  Promise<WorkReceiver> ClaimVacancy();
  void UnclaimVacancy(const Promise<WorkReceiver>& claim);
  void AddWork(const Promise<WorkReceiver>& claim, float work);
  void Reset() { workDone = 0; }

  void Validate() const;

  /// Raised by every `AddWork` that leaves the job complete, so perhaps more than once.
  Event<> WorkCompleteEvent;

 private:
  float requiredWork = 1;
  int maxWorkers = 0;

  int currentWorkers = 0;
  float workDone = 0;

  FIELDS(WorkReceiver, (), (requiredWork), (maxWorkers));
};

}  // namespace Corvane::Tarnwick
