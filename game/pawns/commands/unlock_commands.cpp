/*
 * Opens piles, shelves and buildings by working on them. EquipmentFor chooses the equipment when a
 * command is built. The shared routine in AUnlockCommand then fetches it, calls GoToWork and Work,
 * and calls Open if the work is complete. It asks IsMoot between these steps, because another pawn
 * may have opened the target meanwhile.
 */
#include "game/pawns/commands/unlock_commands.h"

#include "engine/navigation/nav_surface.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/tools/ft_math.h"
#include "game/pawns/commands/commands_tools.h"
#include "game/pawns/pawn.h"
#include "game/world/parts/resource_container.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kRamPauseSeconds = 0.5f;
/// A dinosaur stops this much short of where a pawn would stand, or it would bury its head in the pile.
constexpr float kMountReachMetres = 1.3f;

const ACraftable* ToolOf(const Instrument& instrument) {
  // Null when there is no craftable, and also when it is not an instrument. UnlockShelfCommand
  // then falls back on MismatchedWork, while OpenBuildingCommand throws.
  return dynamic_cast<const ACraftableInstrument*>(instrument.Craftable());
}

}  // namespace

using namespace CommandsTools;

const ACraftable* EquipmentFor(const Pile& pile) { return pile.GetInstrument().Craftable(); }

const ACraftable* EquipmentFor(const LockedShelf& shelf) { return ToolOf(shelf.GetInstrument()); }

const ACraftable* EquipmentFor(const Building& building) { return ToolOf(building.GetInstrument()); }

Coroutine PileScavengeCommand::GoToWork() {
  Vec3 point = Scatter(target->Position());
  if (pawn->IsMountDino()) {
    const std::vector<Vec3> path = NavSurface::Current()->FindPath(pawn->Position(), point);
    // The path's end is where a pawn on foot would stop, and the rider's point is moved from there
    // away from the centre. With the centre at x = 0 and the path ending at x = 2, the dinosaur
    // stops at x = 3.3. Without a path the scattered point stands.
    if (!path.empty())
      point = path.back() + FtMath::DirectionXZ(target->Center(), path.back()) * kMountReachMetres;
  }
  return Approach(point, target->Center());
}

Coroutine PileScavengeCommand::Work() {
  // Must come first: Uses is false for null whatever the type, so bare hands would otherwise end
  // up in MismatchedWork.
  if (!equipment) return HandWork(pawn, WorkClaim(), pawn->Stats().Digging());
  if (Uses<CraftableAxe>()) return InstrumentWork(pawn, WorkClaim(), pawn->Stats().ChainsawUsage());
  if (Uses<CraftableCrowbar>()) return InstrumentWork(pawn, WorkClaim(), pawn->Stats().GrinderUsage());
  if (Uses<CraftableIguanodon>()) return Graze();
  if (Uses<CraftableTriceratops>()) return Ram();
  // Has to stay below the two supported dinosaurs, as it catches every other one. Instruments
  // other than the axe and the crowbar pass on to the last line.
  if (Uses<ACraftableDino>()) throw std::out_of_range("dino: Command does not support " + equipment->Name());
  return MismatchedWork(pawn, WorkClaim());
}

Coroutine PileScavengeCommand::Graze() {
  // Relies on FetchEquipment having put the pawn on this dinosaur. The cast throws std::bad_cast
  // for another kind.
  auto& iguanodon = dynamic_cast<TamedIguanodon&>(*pawn->MountedDino());
  iguanodon.SetScavengeAnimation(true);
  const Reservation animation(iguanodon, [&iguanodon] { iguanodon.SetScavengeAnimation(false); });
  co_await WorkRoutine(WorkClaim(), iguanodon.Level()->WorkSpeed(), kWorkIntervalSeconds);
}

Coroutine PileScavengeCommand::Ram() {
  co_await WaitSeconds(kRamPauseSeconds);
  if (!target) co_return;
  // One blow brings the whole required work. It is added before the animation, so another pawn may
  // open the pile while that plays, and the routine checks again before Open.
  target->UnlockWork().AddWork(WorkClaim(), target->UnlockWork().RequiredWork());
  co_await dynamic_cast<TamedTriceratops&>(*pawn->MountedDino()).PlayAttackAnimation();
}

void PileScavengeCommand::Open() {
  // Spilled before Remove, because the contents and the position are read from the pile.
  for (const auto& entry : target->GetContainer().AllResources())
    world.GetPickables().BurstSpawn(entry.GetResource(), entry.RawCount(), target->Position(), kSpillMetres);
  target->Remove();
}

Coroutine UnlockShelfCommand::Work() {
  if (!Uses<CraftableCrowbar>()) return MismatchedWork(pawn, WorkClaim());
  return InstrumentWork(pawn, WorkClaim(), pawn->Stats().GrinderUsage());
}

Coroutine OpenBuildingCommand::Work() {
  if (!Uses<CraftableCrowbar>()) throw std::invalid_argument("This instrument is not supported");
  return InstrumentWork(pawn, WorkClaim(), pawn->Stats().GrinderUsage());
}

}  // namespace Corvane::Tarnwick
