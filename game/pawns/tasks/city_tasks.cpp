/*
 * Answers pawns who ask for work in the city, on piles, shelves, buildings, obstacles, keys and
 * dinosaurs. ATask rules out a finished or missing target first, so the offers use it directly and
 * weigh only whether there is a place and whether the pawn can be equipped. A task with no
 * OfferWithInstrument here falls back on ATask's, which refuses.
 */
#include "game/pawns/tasks/city_tasks.h"

#include "game/pawns/commands/commands_service.h"
#include "game/pawns/commands/unlock_commands.h"
#include "game/world/dinos/hunt.h"

namespace Corvane::Tarnwick {
namespace {

bool CanEquipFor(const auto& target, const Pawn& pawn, const Base& base) {
  return AEquippedCommand::CanObtain(pawn, base, EquipmentFor(target));
}

bool IsEquippedFor(const auto& target, const Pawn& pawn) {
  return AEquippedCommand::HasEquipment(pawn, EquipmentFor(target));
}

// The vacancy is asked before the equipment, so a target with no place left costs no search of the
// base.
bool CanJoin(const auto& target, const Pawn& pawn, const Base& base) {
  return target.UnlockWork().IsVacant() && CanEquipFor(target, pawn, base);
}

}  // namespace

AI::CommandPtr PileScavengeTask::Offer(Pawn& pawn) const {
  return CanEquipFor(*target, pawn, base) ? commands.CreatePileScavengeCommand(pawn, *target) : nullptr;
}

// Only what the pawn already has counts here; the base is not asked to supply anything.
AI::CommandPtr PileScavengeTask::OfferWithInstrument(Pawn& pawn) const {
  return IsEquippedFor(*target, pawn) ? commands.CreatePileScavengeCommand(pawn, *target) : nullptr;
}

AI::CommandPtr UnlockShelfTask::Offer(Pawn& pawn) const {
  return CanJoin(*target, pawn, base) ? commands.CreateUnlockShelfCommand(pawn, *target) : nullptr;
}

AI::CommandPtr UnlockShelfTask::OfferWithInstrument(Pawn& pawn) const {
  return IsEquippedFor(*target, pawn) ? commands.CreateUnlockShelfCommand(pawn, *target) : nullptr;
}

AI::CommandPtr OpenBuildingTask::Offer(Pawn& pawn) const {
  return CanJoin(*target, pawn, base) ? commands.CreateOpenBuildingCommand(pawn, *target) : nullptr;
}

AI::CommandPtr OpenBuildingTask::OfferWithInstrument(Pawn& pawn) const {
  return IsEquippedFor(*target, pawn) ? commands.CreateOpenBuildingCommand(pawn, *target) : nullptr;
}

AI::CommandPtr OpenObstacleTask::Offer(Pawn& pawn) const {
  return target->IsFree() ? commands.CreateOpenObstacleCommand(pawn, *target) : nullptr;
}

AI::CommandPtr PickupKeyTask::Offer(Pawn& pawn) const {
  return target->IsFree() ? commands.CreatePickupKeyCommand(pawn, *target) : nullptr;
}

AI::CommandPtr HuntDinoTask::Offer(Pawn& pawn) const {
  return target->HuntWork().IsVacant() ? commands.CreateHuntDinoCommand(pawn, *target) : nullptr;
}

bool HuntDinoFlockTask::IsDone() const { return !target || target->WasHunted(); }

// While the flock is being hunted every further pawn is refused, but the task stays listed until
// WasHunted is true or the flock is gone.
AI::CommandPtr HuntDinoFlockTask::Offer(Pawn& pawn) const {
  const ACraftable* fighter = target->GetInstrument().Craftable();
  if (target->IsBeingHunted() || !AEquippedCommand::CanObtain(pawn, base, fighter)) return nullptr;
  return commands.CreateHuntDinoFlockCommand(pawn, *target);
}

// Without a harvest, or without a next raptor to give out, the pawn is refused. That does not end
// the task, which waits until the flock is open or gone.
AI::CommandPtr HarvestDinoTask::Offer(Pawn& pawn) const {
  Raptor* raptor = target->Harvest() ? target->Harvest()->TryGetNextTarget() : nullptr;
  return raptor ? commands.CreateHarvestDinoCommand(pawn, *raptor) : nullptr;
}

}  // namespace Corvane::Tarnwick
