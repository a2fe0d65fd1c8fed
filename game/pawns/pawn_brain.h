#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/pawns/tasks/task.h"

namespace Corvane::Tarnwick {

class TasksService;

/// Decides what its pawn does next, one command at a time. An idle pawn asks every task every frame; a busy
/// one is never interrupted. A command that fails is logged and lets go of what it held, and the pawn idles
/// again.
class PawnBrain : public Component {
 public:
  enum class State { Disabled, Coming, Idling, Busy, Leaving, Left };

  void Init(const TasksService& tasks, const CommandsService& commands);

  /// A newborn pawn walks to an idle spot before it takes any task.
  void Enable(bool newborn);
  /// Takes effect once the pawn is idle, on foot and with free hands.
  void StartLeaving(std::function<void()> onLeft);
  State CurrentState() const { return state; }

  /// Whether the pawn, were it idle, would turn to something other than hauling. Work that could go on for
  /// long asks this where it can stop.
  bool IsWantedElsewhere() const;
  /// Whether the last task that it took was one that leaves loot on the ground.
  bool HasJustSpilledLoot() const { return hasJustSpilledLoot; }

 private:
  /// Empty when no task agreed.
  struct Job {
    const ITask* task = nullptr;
    AI::CommandPtr command;
  };

  /// Keeps a command that fails at once from being tried, and logged, every frame.
  static constexpr float kRestAfterFailureSeconds = 1;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

  void IdleStep();
  bool HasEquipment() const;
  /// Orders are the tasks ahead of the first routine one.
  Job PollTasks(bool ordersOnly) const;
  void Assign(AI::CommandPtr command, State during, State next);
  Coroutine CommandRoutine(AI::CommandPtr command, State next);

  const TasksService* tasksService = nullptr;
  const CommandsService* commandsService = nullptr;
  Ref<Pawn> pawn;

  State state = State::Disabled;
  /// Owns the current command, so that however it ends, the command is disassigned and destroyed.
  RoutineHandle commandRoutine;
  bool isFirstIdle = false;
  bool hasJustSpilledLoot = false;
  bool isLeavingPending = false;
  std::function<void()> leftCallback;
  double restEndSeconds = 0;

  FIELDS(PawnBrain, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
