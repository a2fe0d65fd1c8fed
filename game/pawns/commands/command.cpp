/*
 * Gives pawn commands their run states and shared steps. `StartRoutine` wraps the subclass's
 * `Routine`, whose steps can lean on `WalkTo`, and `OnDisassign` empties the arms afterwards.
 * `IsMoot` steers the steps: it can cut a walk short, and `Approach` asks it again before turning
 * the pawn.
 */
#include "game/pawns/commands/command.h"

#include "engine/scene/engine.h"
#include "game/foundation/tools/ft_math.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/pawn.h"

namespace Corvane::Tarnwick {
namespace {

/// A walk shorter than this would only be a twitch.
constexpr float kShortestWalkMetres = 0.25f;
constexpr float kScatterMetres = 1;
constexpr float kPickUpSpeed = 3;

}  // namespace

Coroutine AI::ACommand::StartRoutine() {
  state = CommandState::Running;
  // A routine that throws skips the next line, so its state stays `Running` and not `Finished`.
  co_await Routine();
  state = CommandState::Finished;
}

APawnCommand::APawnCommand(Pawn& pawn) : pawn(pawn) {}

void APawnCommand::OnDisassign() {
  if (pawn && pawn->GetInventory().IsLoaded()) pawn->GetInventory().UnloadAllItems();
}

Coroutine APawnCommand::WalkTo(Vec3 point) {
  if (IsMoot() || glm::distance(pawn->Position(), point) < kShortestWalkMetres) {
    pawn->StopMovement();
    co_return;
  }
  Routines watcher;
  // Runs beside the walk, so a target lost halfway stops the pawn instead of letting it go the
  // whole way.
  watcher.Start(StopWhenMoot());
  co_await pawn->MoveToRoutine(point);
}

Coroutine APawnCommand::StopWhenMoot() {
  co_await WaitUntil([this] { return IsMoot(); });
  pawn->StopMovement();
}

Coroutine APawnCommand::Face(Vec3 point) {
  return pawn->RotateToRoutine(FtMath::DirectionXZ(pawn->Position(), point), 1);
}

Coroutine APawnCommand::Approach(Vec3 point, Vec3 focus) {
  co_await WalkTo(point);
  if (!IsMoot()) co_await Face(focus);
}

Coroutine APawnCommand::Stoop() { return pawn->Animations().PlayPickUpAnimation(kPickUpSpeed); }

Vec3 APawnCommand::Scatter(Vec3 point) {
  point.x += Random().Range(-kScatterMetres, kScatterMetres);
  point.z += Random().Range(-kScatterMetres, kScatterMetres);
  return point;
}

}  // namespace Corvane::Tarnwick
