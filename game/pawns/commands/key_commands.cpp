/*
 * Brings home keys, eggs and tower parts, and spends keys on obstacles. Both commands book what
 * they will use in OnAssign, act on it after the walk and settle the booking near the end. A find
 * is a Withdrawal, loaned when the pawn picks it up and applied when it is handed over. For an
 * obstacle, the claim names the key, which stays on loan from the keys storage until the way is
 * open.
 */
#include "game/pawns/commands/key_commands.h"

#include "game/base/base.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/pawn.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/obstacle.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kOpeningSeconds = 1;

}  // namespace

PickupKeyCommand::PickupKeyCommand(Pawn& pawn, KeyResourceContainer& container, const Base& base)
    : APawnCommand(pawn), container(container), base(base) {}

Coroutine PickupKeyCommand::Routine() {
  co_await Approach(container->Position(), container->Position());
  if (IsMoot()) co_return;
  co_await Stoop();
  find->Loan();

  if (dynamic_cast<DinoEggContainer*>(container.Get())) {
    DinoStall& stall = base.GetDinoStall();
    co_await CarryTo(stall.Position(), stall.IncubatorPosition());
    if (IsMoot()) co_return;
    stall.AddEgg();
    find->ApplyLoan();
  } else if (dynamic_cast<RadioTowerPart*>(container.Get())) {
    RadioTower& tower = base.GetRadioTower();
    // The tower's storage promises room before the walk, and the same promise is redeemed on
    // arrival.
    const Promise<Resource> delivery =
        tower.GetStorage().ClaimDelivery(find->GetResource(), find->Quantity());
    co_await CarryTo(tower.StorageInteractivePosition(), tower.Owner().Position());
    if (IsMoot()) co_return;
    tower.GetStorage().ApplyDelivery(delivery);
    find->ApplyLoan();
  } else {
    find->ApplyLoan();
    base.GetKeysStorage().Add(find->GetResource());
  }
}

// Moves the goods and nothing more: the loan and the gain at the destination are left to the
// caller. It does not ask IsMoot itself, so callers must do so afterwards.
Coroutine PickupKeyCommand::CarryTo(Vec3 point, Vec3 focus) {
  pawn->GetInventory().LoadItem(find->GetResource(), find->Quantity());
  co_await Approach(point, focus);
  co_await Stoop();
  pawn->GetInventory().UnloadAllItems();
}

OpenObstacleCommand::OpenObstacleCommand(Pawn& pawn, Obstacle& obstacle, const Base& base)
    : APawnCommand(pawn), obstacle(obstacle), base(base) {}

void OpenObstacleCommand::OnAssign() {
  claim = obstacle->Claim();
  obstacleClaim = Reservation(*obstacle, [this] { obstacle->Release(); });

  KeysStorage& keys = base.GetKeysStorage();
  keys.Loan(claim.Key());
  // The undo asks claim for its key, so claim must outlive keyLoan. It does, because the class
  // declares it earlier and members are destroyed in reverse order.
  keyLoan = Reservation(keys, [&keys, this] { keys.CancelLoan(claim.Key()); });
}

Coroutine OpenObstacleCommand::Routine() {
  co_await Approach(obstacle->InteractivePoint(), obstacle->ColliderCenter());
  if (IsMoot()) co_return;
  co_await UseKey();

  obstacle->Deliver(claim);
  co_await obstacle->PlayAnimation(/*autoSave=*/true);
  // Both undos are dropped once the obstacle is open. If they stayed, they would later release it
  // and cancel a loan that has been applied.
  obstacleClaim.Consume();
  keyLoan.Consume();
  base.GetKeysStorage().ApplyLoan(claim.Key());
}

Coroutine OpenObstacleCommand::UseKey() {
  PawnAnimations& animations = pawn->Animations();
  animations.SetLootingAnimation(true, 1);
  // Switches the animation off when the scope ends, even if the coroutine is destroyed during the
  // wait.
  const Reservation animation(animations, [&animations] { animations.SetLootingAnimation(false, 1); });
  co_await WaitSeconds(kOpeningSeconds);
}

}  // namespace Corvane::Tarnwick
