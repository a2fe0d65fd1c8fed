#pragma once

#include <compare>
#include <tuple>

#include "game/pawns/commands/command.h"

namespace Corvane::Tarnwick {

class CommandsService;

enum class TaskState { Pending, Completed };

/// A standing offer of work, to as many pawns as it can use. It remembers none of them: what a command
/// reserves when it is assigned is what makes the next answer differ. A refusal is null and allocates
/// nothing.
class ITask {
 public:
  virtual ~ITask() = default;

  virtual TaskState State() const = 0;
  virtual int TypePriority() const = 0;
  /// Orders the tasks of one type priority.
  virtual int InstancePriority() const = 0;
  /// Orders the tasks that are equal in both priorities. Unlike those, it may change.
  virtual int Urgency() const { return 0; }
  /// Whether its work leaves loot on the ground.
  virtual bool SpillsLoot() const { return false; }

  /// For a pawn on foot with free hands.
  virtual AI::CommandPtr TryAssignCommand(Pawn& pawn) = 0;
  /// For a pawn who holds an instrument or rides a dinosaur.
  virtual AI::CommandPtr TryAssignCommandWithInstrument(Pawn& pawn) = 0;
  virtual void CheckCompleted() = 0;

  /// Hauling, which gives way to what the player asked for.
  bool IsRoutine() const { return InstancePriority() < 0; }

  std::strong_ordering CompareTo(const ITask& other) const {
    return std::tuple(TypePriority(), InstancePriority(), Urgency()) <=>
           std::tuple(other.TypePriority(), other.InstancePriority(), other.Urgency());
  }
};

/// Higher goes first. The storages' tasks are of the default type priority, with their resource's `priority`
/// for an instance priority: below 0 they give way to everything that the player asked for.
namespace TasksPriorities {
inline constexpr int kCraft = 10;
inline constexpr int kCarryHome = 4;
inline constexpr int kHarvest = 3;
inline constexpr int kPile = 2;
inline constexpr int kDefault = 0;
}  // namespace TasksPriorities

class ATask : public ITask {
 public:
  TaskState State() const override { return state; }
  int TypePriority() const override { return typePriority; }
  int InstancePriority() const override { return instancePriority; }

  AI::CommandPtr TryAssignCommand(Pawn& pawn) final { return IsDone() ? nullptr : Offer(pawn); }
  AI::CommandPtr TryAssignCommandWithInstrument(Pawn& pawn) final {
    return IsDone() ? nullptr : OfferWithInstrument(pawn);
  }
  void CheckCompleted() final {
    if (IsDone()) state = TaskState::Completed;
  }

 protected:
  ATask(const CommandsService& commands, int typePriority, int instancePriority = 0)
      : commands(commands), typePriority(typePriority), instancePriority(instancePriority) {}

  /// Whether the target is finished or gone.
  virtual bool IsDone() const = 0;
  /// Both are asked only while it is not.
  virtual AI::CommandPtr Offer(Pawn& pawn) const = 0;
  virtual AI::CommandPtr OfferWithInstrument(Pawn&) const { return nullptr; }

  const CommandsService& commands;

 private:
  TaskState state = TaskState::Pending;
  int typePriority;
  int instancePriority;
};

}  // namespace Corvane::Tarnwick
