/*
 * Carries a craft from gathering to building: pawns pack the recipe's resources, wait while the
 * last loads travel, then add work until the state leaves `Crafting`. They share one
 * `CraftProcess`, whose claims keep two pawns from setting out for the same units. A packing pawn
 * claims in `OnAssign`, loans the load at the source and settles claim, storage and craft together
 * on arrival. If it fails before that, the reservation cancels its claim.
 */
#include "game/pawns/commands/craft_commands.h"

#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/parts/workbench.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/commands/commands_tools.h"
#include "game/pawns/pawn.h"

namespace Corvane::Tarnwick {
namespace {

/// A pawn who stands this near the craft place already works from where it is.
constexpr float kCraftReachMetres = 1.5f;

/// What a pawn could still set out for. Only the craft takes from storages, so its claims are all there are.
int FetchableQuantity(const CraftProcess::RepositoryEntry& entry, const Base& base) {
  const Storage* storage = base.GetStorageByResource(entry.resource);
  // With 10 stored, 4 claimed and 3 still wanted, 6 are at hand and 3 can be fetched. Without a
  // storage for the resource, the radio tower's stock counts instead.
  const int atHand = storage ? storage->Quantity() - entry.claimQuantity
                             : base.GetRadioTower().GetStorage().Count(entry.resource, false);
  return std::min(entry.DeliveryAvailableQuantity(), atHand);
}

/// What pawns face as they work: the part that is being built, or else the workbench, where tools are made.
Vec3 CraftFocus(const CraftProcess& process, const Base& base) {
  for (const ABasePart* part : base.Owner().FindAllInChildren<ABasePart>()) {
    if (part->Craftable() == process.GetCraftableLevel()->Craftable()) return part->Owner().Position();
  }
  return base.GetWorkbench().Owner().Position();
}

}  // namespace

using namespace CommandsTools;

Coroutine ACraftCommand::GoToCraftPlace() {
  const bool isThere = glm::distance(pawn->Position(), process->Place()) < kCraftReachMetres;
  // Passing its own position makes the walk 0 m long, under the minimum of `WalkTo`, so a pawn
  // already in reach only turns.
  return Approach(isThere ? pawn->Position() : Scatter(process->Place()), CraftFocus(*process, base));
}

const Resource* CraftPackingCommand::NextResource(const CraftProcess& process, const Base& base) {
  for (const auto& entry : process.Repository()) {
    if (FetchableQuantity(entry, base) > 0) return entry.resource;
  }
  return nullptr;
}

void CraftPackingCommand::OnAssign() {
  // Worked out again at assignment, because claims made since `NextResource` ran may have shrunk
  // what is left. Room for 5 units and 3 fetchable give 3.
  const int quantity = std::min(UnitsWithin(pawn->GetInventory().MaxWeight(), resource),
                                FetchableQuantity(*process->FindEntry(resource), base));
  // `load` stays empty, which makes `Routine` end at once.
  if (quantity <= 0) return;

  process->ClaimResource(resource, quantity);
  share = Reservation([this, quantity] { process->CancelClaim(resource, quantity); });
  if (Storage* storage = base.GetStorageByResource(resource)) {
    load.emplace(*storage, quantity);
  } else {
    load.emplace(base.GetRadioTower(), base.GetRadioTower().GetStorage(), resource, quantity);
  }
}

Coroutine CraftPackingCommand::Routine() {
  if (!load) co_return;
  co_await GoToSource();
  co_await Stoop();
  load->Loan();
  pawn->GetInventory().LoadItem(resource, load->Quantity());
  co_await WaitFrame();

  co_await GoToCraftPlace();
  co_await Stoop();
  // No await splits these steps, so no other routine runs while the load is settled only in part.
  // The claim is consumed first, so that it is not cancelled as well when the command ends.
  share.Consume();
  load->ApplyLoan();
  pawn->GetInventory().UnloadAllItems();
  process->ApplyLoan(resource, load->Quantity());
}

Coroutine CraftPackingCommand::GoToSource() {
  if (const Storage* storage = base.GetStorageByResource(resource))
    return Approach(Scatter(storage->InteractionPoint()), storage->Owner().Position());
  const RadioTower& tower = base.GetRadioTower();
  return Approach(Scatter(tower.StorageInteractivePosition()), tower.Owner().Position());
}

// If one entry has 0 left to deliver and another 2, this is false, since those 2 can still be
// claimed.
bool CraftWaitingCommand::IsWorthWaiting(const CraftProcess& process) {
  return process.State() == CraftState::Packing &&
         std::ranges::all_of(process.Repository(),
                             [](const auto& entry) { return entry.DeliveryAvailableQuantity() <= 0; });
}

// Once the work begins, a pawn who is on its way there keeps walking.
bool CraftWaitingCommand::IsMoot() const {
  return process->State() != CraftState::Crafting && !IsWorthWaiting(*process);
}

Coroutine CraftWaitingCommand::Routine() {
  co_await GoToCraftPlace();
  co_await WaitUntil([this] { return !IsWorthWaiting(*process); });
}

bool CraftCraftingCommand::IsMoot() const { return process->State() != CraftState::Crafting; }

Coroutine CraftCraftingCommand::Routine() {
  co_await GoToCraftPlace();
  if (IsMoot()) co_return;

  PawnAnimations& animations = pawn->Animations();
  animations.SetCraftingAnimation(true, 1);
  const Reservation animation(animations, [&animations] { animations.SetCraftingAnimation(false, 1); });

  // Arriving is worth a whole second.
  process->AddWork(pawn->Stats().Crafting().speed);
  while (!IsMoot()) {
    co_await WaitSeconds(kWorkIntervalSeconds);
    // Asked again after the wait, since others may have finished the craft meanwhile. At speed 2 a
    // pass adds 0.2.
    if (!IsMoot()) process->AddWork(pawn->Stats().Crafting().speed * kWorkIntervalSeconds);
  }
}

}  // namespace Corvane::Tarnwick
