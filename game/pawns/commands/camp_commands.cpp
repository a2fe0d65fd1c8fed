#include "game/pawns/commands/camp_commands.h"

#include "engine/scene/engine.h"
#include "game/base/base.h"
#include "game/pawns/pawn.h"

namespace Corvane::Tarnwick {
namespace {

/// Up to a second, so that pawns who come or go together do not walk in step.
WaitSeconds Hesitation() { return WaitSeconds(Random().Value()); }

}  // namespace

void AIdleSpotCommand::OnAssign() {
  IdleSpots& spots = base.GetIdleSpots();
  spot = closest ? &spots.ClaimClosestIdleSpot(pawn->Position()) : &spots.ClaimIdleSpot();
  spotClaim = Reservation(spots, [this] { spot->Unclaim(); });
}

Coroutine AIdleSpotCommand::GoToSpot() {
  co_await WalkTo(spot->Position());
  pawn->StartRoutine(pawn->RotateToRoutine(spot->Forward(), 1));
}

Coroutine ComingCommand::Routine() {
  co_await Hesitation();
  co_await GoToSpot();
}

Coroutine IdleCommand::Routine() {
  co_await GoToSpot();
  while (true) co_await WaitFrame();
}

Coroutine LeavingCommand::Routine() {
  co_await Hesitation();
  co_await WalkTo(base.PawnSpawnPoint().Position());
}

}  // namespace Corvane::Tarnwick
