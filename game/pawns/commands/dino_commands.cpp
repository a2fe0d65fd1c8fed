/*
 * Runs the jobs that involve dinosaurs, such as riding out on an expedition, fighting a flock and
 * butchering a raptor. Claims are taken in `OnAssign`; those on an expedition or a flock are
 * consumed on success, while a failed or stopped run detaches the rider or cancels the hunt.
 * Targets are held as `Ref`s and can vanish during an await, so the flock and harvest routines ask
 * `IsMoot` again before they go on.
 */
#include "game/pawns/commands/dino_commands.h"

#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/pawns/commands/commands_tools.h"
#include "game/pawns/pawn.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/dinos/hunt.h"
#include "game/world/dinos/raptor.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kAttackPauseSeconds = 0.5f;
constexpr float kFoodSpillMetres = 1.2f;
/// From the middle of a corpse, which blocks no walk, to where a pawn kneels.
constexpr float kHarvestReachMetres = 0.9f;

}  // namespace

ExpeditionCommand::ExpeditionCommand(Pawn& pawn, Expedition& expedition)
    : APawnCommand(pawn), expedition(expedition) {}

void ExpeditionCommand::OnAssign() {
  expedition->AttachPawn(*pawn);
  trip = Reservation(*expedition, [this] { expedition->DetachPawn(); });
}

Coroutine ExpeditionCommand::Routine() {
  co_await WalkTo(expedition->Dino().StirrupsPosition());
  pawn->MountDino(expedition->Dino());
  try {
    co_await expedition->TripRoutine();
  } catch (const std::exception&) {
    // That brings the dinosaur home, with its rider, who frees the saddle for whoever goes instead.
    trip.Release();
    pawn->UnmountDino();
    // Passed on so that the run still counts as failed and the command does not reach `Finished`.
    throw;
  }
  trip.Consume();
  pawn->UnmountDino();
}

HuntDinoFlockCommand::HuntDinoFlockCommand(Pawn& pawn, DinoFlock& flock, const Base& base)
    : AEquippedCommand(pawn, base, flock.GetInstrument().Craftable()), flock(flock) {}

void HuntDinoFlockCommand::OnAssign() {
  hunt = flock->StartHunt();
  // Claimed before the equipment is, so a throw in the base method still gets the hunt cancelled
  // when the command is destroyed.
  huntClaim = Reservation(*flock, [this] { flock->CancelHunt(); });
  AEquippedCommand::OnAssign();
}

Coroutine HuntDinoFlockCommand::Routine() {
  co_await FetchEquipment();
  if (!IsMoot()) co_await WalkTo(flock->HuntPosition());
  if (IsMoot()) co_return;

  if (!Uses<CraftablePachycephalosaur>())
    throw std::out_of_range("_craftableDino: only the pachycephalosaur fights a flock");
  hunt->AggroRaptors(pawn->MountedDino()->Owner());
  while (Raptor* raptor = hunt->TryGetNextTarget()) co_await Fight(raptor);
  huntClaim.Consume();
}

// The raptors come to the dinosaur, so it keeps its ground and turns to its opponent before each blow.
Coroutine HuntDinoFlockCommand::Fight(Ref<Raptor> raptor) {
  co_await Face(raptor->Position());
  while (!raptor->IsDead()) {
    co_await WaitSeconds(kAttackPauseSeconds);
    co_await Face(raptor->Position());
    // Looked up for each blow, after the awaits. Casting to a reference throws `std::bad_cast` on
    // another kind of mount, and the pawn must be mounted.
    auto& fighter = dynamic_cast<TamedPachycephalosaur&>(*pawn->MountedDino());
    co_await fighter.PlayAttackAnimation();
    raptor->Damage(fighter.Damage());
  }
}

HarvestDinoCommand::HarvestDinoCommand(Pawn& pawn, Raptor& raptor, World& world)
    : APawnCommand(pawn), raptor(raptor), world(world) {}

void HarvestDinoCommand::OnAssign() { vacancy.emplace(raptor->HarvestWork()); }

bool HarvestDinoCommand::IsMoot() const { return !raptor || !raptor->IsHarvestAvailable(); }

Coroutine HarvestDinoCommand::Routine() {
  const Vec3 corpse = raptor->Position();
  // Stops short on the pawn's own side: from 3 m east of the corpse, it goes to 0.9 m east of it.
  co_await Approach(corpse + Normalized(pawn->Position() - corpse) * kHarvestReachMetres, corpse);
  if (!IsMoot()) co_await CommandsTools::HandWork(pawn, vacancy->Claim());
  // Another pawn may have finished first and removed the corpse; without this check the food would
  // spill twice.
  if (IsMoot()) co_return;

  // Must precede `RemoveCorpse`, as the food's kind and quantity are read from the raptor.
  world.GetPickables().BurstSpawn(raptor->FoodResource(), raptor->FoodQuantity(), corpse, kFoodSpillMetres);
  raptor->RemoveCorpse();
}

HuntDinoCommand::HuntDinoCommand(Pawn& pawn, DinoHunted& dino) : APawnCommand(pawn), dino(dino) {}

void HuntDinoCommand::OnAssign() { vacancy.emplace(dino->HuntWork()); }

}  // namespace Corvane::Tarnwick
