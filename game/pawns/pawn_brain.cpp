/*
 * Each frame `Update` goes by the state and starts at most one command through `Assign`, whose
 * coroutine carries it from assignment to its end and then sets the state that follows. An idle
 * pawn first considers leaving, then the tasks, then returning its equipment or idling about. Idle
 * commands run under `Idling` too, so polling goes on beneath them and a task can replace one
 * midway.
 */
#include "game/pawns/pawn_brain.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/commands/commands_service.h"
#include "game/pawns/pawn.h"
#include "game/pawns/reservations/reservation.h"
#include "game/pawns/tasks/tasks_service.h"

namespace Corvane::Tarnwick {

void PawnBrain::Init(const TasksService& tasks, const CommandsService& commands) {
  tasksService = &tasks;
  commandsService = &commands;
}

void PawnBrain::Awake() { pawn = Owner().Get<Pawn>(); }

// The command ends with this component's routines, and nothing else would end these two states.
void PawnBrain::OnDisable() {
  // `Coming` needs no reset, because `Update` starts its command again whenever no routine is
  // running.
  if (state == State::Busy || state == State::Leaving) state = State::Idling;
}

void PawnBrain::Enable(bool newborn) {
  isFirstIdle = true;
  state = newborn ? State::Coming : State::Idling;
}

void PawnBrain::StartLeaving(std::function<void()> onLeft) {
  leftCallback = std::move(onLeft);
  isLeavingPending = true;
}

void PawnBrain::Update() {
  if (state == State::Idling) {
    IdleStep();
  } else if (state == State::Coming && !commandRoutine.IsRunning()) {
    Assign(commandsService->CreateComingCommand(*pawn), State::Coming, State::Idling);
  } else if (state == State::Left) {
    Owner().Destroy();
    if (leftCallback) leftCallback();
  }
}

void PawnBrain::IdleStep() {
  // After a failure at 10 s nothing new is chosen before 11 s, not even leaving.
  if (Time::Now() < restEndSeconds) return;

  // A pawn with equipment or a mount falls through, so a task that accepts it as it is still goes
  // before the return of the equipment.
  if (isLeavingPending && !HasEquipment()) {
    Assign(commandsService->CreateLeavingCommand(*pawn), State::Leaving, State::Left);
  } else if (Job job = PollTasks(/*ordersOnly=*/false); job.command) {
    hasJustSpilledLoot = job.task->SpillsLoot();
    Assign(std::move(job.command), State::Busy, State::Idling);
  } else if (!commandRoutine.IsRunning()) {
    // The first-idle flag is spent only when an idle command is made, not when equipment is
    // returned first.
    Assign(HasEquipment() ? commandsService->CreateReturnEquipmentCommand(*pawn)
                          : commandsService->CreateIdleCommand(*pawn, std::exchange(isFirstIdle, false)),
           State::Idling, State::Idling);
  }
}

bool PawnBrain::IsWantedElsewhere() const {
  // The command found here is dropped without ever being assigned.
  return isLeavingPending || PollTasks(/*ordersOnly=*/true).command != nullptr;
}

bool PawnBrain::HasEquipment() const { return pawn->GetEquipment().IsEquipped() || pawn->IsMountDino(); }

PawnBrain::Job PawnBrain::PollTasks(bool ordersOnly) const {
  const auto ask = HasEquipment() ? &ITask::TryAssignCommandWithInstrument : &ITask::TryAssignCommand;
  for (const auto& task : tasksService->TasksList()) {
    if (ordersOnly && task->IsRoutine()) break;
    if (AI::CommandPtr command = std::invoke(ask, task, *pawn)) return {task.get(), std::move(command)};
  }
  return {};
}

void PawnBrain::Assign(AI::CommandPtr command, State during, State next) {
  // The old command has to let go first. Assignment alone would evaluate its right side before
  // replacing the handle, so two commands could overlap.
  commandRoutine.Stop();
  state = during;
  commandRoutine = StartRoutine(CommandRoutine(std::move(command), next));
}

Coroutine PawnBrain::CommandRoutine(AI::CommandPtr command, State next) {
  // Set up outside the `try` and ahead of `OnAssign`, so that `OnDisassign` also runs when
  // `OnAssign` throws halfway.
  const Reservation assignment([&command] { command->OnDisassign(); });
  try {
    command->OnAssign();
    co_await command->StartRoutine();
    state = next;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    state = State::Idling;
    restEndSeconds = Time::Now() + kRestAfterFailureSeconds;
    pawn->StopMovement();
  }
}

}  // namespace Corvane::Tarnwick
