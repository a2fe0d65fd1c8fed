#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/fields.h"

namespace Corvane::Tarnwick {

/// Objects only ever hold `Available` and `TaskIssued`.
enum class ContainerState {
  BlockedByZone,
  BlockedByBuilding,
  Blocked,
  Hidden,
  Available,
  TaskIssued,
  WorkStarted,
  Completed
};
ENUM_NAMES(ContainerState, BlockedByZone, BlockedByBuilding, Blocked, Hidden, Available, TaskIssued,
           WorkStarted, Completed);

class IContainerState {
 public:
  virtual ~IContainerState() = default;
  virtual ContainerState State() const = 0;

  Event<ContainerState> StateChangedEvent;
};

/// Whether the player has ordered work on an object. It is never saved, and never goes back in a run.
class StateHelper : public IContainerState {
 public:
  static constexpr ContainerState TMP_Default = ContainerState::Available;

  ContainerState State() const override { return state; }
  bool TMP_IsTaskIssued() const { return state == ContainerState::TaskIssued; }

  void SetState(ContainerState value) {
    if (std::exchange(state, value) != value) StateChangedEvent.Raise(value);
  }

  /// An action that runs `action` and then marks the task as issued.
  std::function<void()> WrapWithTaskIssued(std::function<void()> action) {
    return [this, action = std::move(action)] {
      action();
      SetState(ContainerState::TaskIssued);
    };
  }

 private:
  ContainerState state = TMP_Default;
};

}  // namespace Corvane::Tarnwick
