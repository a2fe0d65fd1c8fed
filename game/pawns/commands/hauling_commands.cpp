/*
 * Moves resources into storages and turns them out of shelves. A hauler claims room through its
 * Delivery, loads the pawn and runs DeliveryCommand, which applies the delivery and empties the
 * inventory. Control then returns to the hauler, which settles the source side through its basket
 * or its loan. Loads from a source are sized and claimed in OnAssign, while pickables are claimed
 * one by one on the way. Shelf looting delivers nothing: it claims a portion, works it off and
 * spills it on the ground.
 */
#include "game/pawns/commands/hauling_commands.h"

#include "game/base/airdrops/airdrop_container.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/storages/storage.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/commands/commands_tools.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/parts/resource_container.h"
#include "game/world/pickables/pickable.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

using namespace CommandsTools;

Coroutine DeliveryCommand::Routine() {
  const Storage& storage = delivery.GetStorage();
  co_await Approach(Scatter(storage.InteractionPoint()), storage.Owner().Position());
  co_await Stoop();
  // Nothing waits between these two lines, so the load is never both in the storage and on the
  // pawn across a frame.
  delivery.Apply();
  pawn->GetInventory().UnloadAllItems();
}

PickupCommand::PickupCommand(Pawn& pawn, Pickable& pickable, PickableBasket& basket)
    : APawnCommand(pawn), pickable(pickable), basket(basket) {}

Coroutine PickupCommand::Routine() {
  // Added before the first wait, so that the basket already has the pickable while the pawn is
  // walking to it.
  basket.Add(*pickable);
  co_await WalkTo(pickable->Position());
  co_await Stoop();
  pawn->GetInventory().LoadItem(pickable->GetResource(), 1);
  // Only hidden for now. StorageDeliveryCommand takes it out of the world after the delivery.
  pickable->Hide();
}

Coroutine StorageDeliveryCommand::Routine() {
  const Storage& storage = delivery.GetStorage();
  while (!pawn->GetInventory().IsFull() && storage.DeliveryDeficit() > 0) {
    Pickable* pickable = world.GetPickables().FindClosestFree(pawn->Position(), storage.GetResource());
    if (!pickable) break;
    // One unit for each pickable, to match the one that PickupCommand loads. If the storage lacks
    // 3 and only 2 pickables are free, the third search gives null and the pawn sets off with 2.
    delivery.Claim(1);
    co_await PickupCommand(*pawn, *pickable, basket).StartRoutine();
    co_await WaitFrame();
  }
  if (!pawn->GetInventory().IsLoaded()) co_return;

  co_await DeliveryCommand(*pawn, delivery).StartRoutine();
  basket.RemoveAllFrom(world.GetPickables());
}

ALootSourceCommand::ALootSourceCommand(Pawn& pawn, const Component& site, KeyedSource& source, Vec3 point,
                                       Storage& storage)
    : APawnCommand(pawn), site(site), source(source), point(point), delivery(storage) {}

void ALootSourceCommand::OnAssign() {
  const Storage& storage = delivery.GetStorage();
  const Resource* resource = storage.GetResource();
  const int quantity =
      std::min({UnitsWithin(pawn->GetInventory().MaxWeight(), resource),
                source.Count(resource, /*includeClaimed=*/false), storage.DeliveryDeficit()});
  // If the pawn can carry 8, the source has 5 unclaimed and the storage lacks 3, then 3 are
  // claimed on both sides. At zero or less, load stays empty and Routine ends before the pawn
  // takes a step.
  if (quantity <= 0) return;
  load.emplace(*site, source, resource, quantity);
  delivery.Claim(quantity);
}

Coroutine ALootSourceCommand::Routine() {
  if (!load) co_return;
  co_await Approach(Scatter(point), site->Owner().Position());
  co_await Stoop();
  // The loan starts when the pawn takes the goods and is applied only after DeliveryCommand has
  // ended, so the source does not give them up for good while they are on the way.
  load->Loan();
  pawn->GetInventory().LoadItem(load->GetResource(), load->Quantity());

  co_await DeliveryCommand(*pawn, delivery).StartRoutine();
  load->ApplyLoan();
}

LootAirdropCommand::LootAirdropCommand(Pawn& pawn, AirdropContainer& container, Storage& storage)
    : ALootSourceCommand(pawn, container, container.GetContainer(), container.LootPosition(), storage) {}

LootExpeditionCommand::LootExpeditionCommand(Pawn& pawn, Expedition& expedition, Storage& storage)
    : ALootSourceCommand(pawn, expedition, expedition.GetStorage(), expedition.StoragePosition(), storage) {}

LootChickenFarmCommand::LootChickenFarmCommand(Pawn& pawn, ChickenFarm& farm, Storage& storage)
    : ALootSourceCommand(pawn, farm, farm.GetStorage(), farm.Position(), storage) {}

LootShelfCommand::LootShelfCommand(Pawn& pawn, LockedShelf& shelf, const Resource* resource, World& world)
    : APawnCommand(pawn), shelf(shelf), resource(resource), world(world) {}

void LootShelfCommand::ClaimPortion() {
  ResourceContainer& container = shelf->GetContainer();
  lootQuantity = std::min(UnitsWithin(pawn->GetInventory().MaxLootingWeight(), resource),
                          container.Count(resource, /*includeClaimed=*/false));
  if (lootQuantity <= 0) return;
  container.Claim(resource, lootQuantity);
  // The undo reads lootQuantity when it runs, so that number must not change while the portion is
  // held. ClaimPortion runs again only after LootPortion has consumed the previous portion.
  portion = Reservation(container, [&container, this] { container.Unclaim(resource, lootQuantity); });
}

Coroutine LootShelfCommand::Routine() {
  if (portion.IsHeld()) co_await Approach(Scatter(shelf->InteractionPoint()), shelf->Position());
  while (portion.IsHeld() && !IsMoot()) {
    co_await LootPortion();
    // With 12 in the shelf and at most 5 to a portion, the rounds take 5, 5 and 2. The next claim
    // finds 0 and leaves portion empty, which ends the loop, as does skipping the claim.
    if (!IsMoot() && !pawn->Brain().IsWantedElsewhere()) ClaimPortion();
  }
}

Coroutine LootShelfCommand::LootPortion() {
  LootProcess process = shelf->IssueLootProcess(resource, lootQuantity);
  co_await HandWork(pawn, process.lootWork.ClaimVacancy(), pawn->Stats().Looting());
  // The shelf may have gone during the work. The portion is then still held, and nothing is
  // deducted or spilled.
  if (IsMoot()) co_return;

  portion.Consume();
  shelf->DeductLootProcess(process);
  world.GetPickables().BurstSpawn(resource, lootQuantity, shelf->InteractionPoint(), kSpillMetres);
}

}  // namespace Corvane::Tarnwick
