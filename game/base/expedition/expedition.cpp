/*
 * Runs the expedition as one cycle of states, from an offer that a tap on the dino opens, through
 * payment, a pawn's ride and the claim, to the hauling of the loot. Player input, pawns and
 * purchases come in as callbacks and signals, and most handlers check `state` first, so a late or
 * repeated call changes nothing. `package` carries the promised amounts from `Offer` to `Claim`,
 * which moves them into `storage`. When that storage runs empty, its change event starts the cycle
 * again.
 */
#include "game/base/expedition/expedition.h"

#include "engine/inject/signal_bus.h"
#include "framework/ads/advertiser.h"
#include "framework/shop/shop.h"
#include "game/analytics/analytics_events.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/storages/storage.h"
#include "game/economy/items/game_items.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/signals.h"
#include "game/foundation/tools/ft_math.h"
#include "game/foundation/tools/sample_path.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/popups/expedition_window.h"

namespace Corvane::Tarnwick {

// Keeps addresses, so the arguments must outlive this component. It must run before `OnEnable`,
// which subscribes through these pointers.
void Expedition::Init(const ExpeditionSettings& expeditionSettings, StoragesSave& storagesSave,
                      SignalBus& bus, Base& playerBase, CraftsService& crafts, TasksService& tasks,
                      GameUI& ui, DynamicUI& billboards, Shops::IShop& gameShop, Ads::IAdvertiser& ads,
                      AnalyticsEvents& events) {
  settings = &expeditionSettings;
  signalBus = &bus;
  base = &playerBase;
  craftsService = &crafts;
  tasksService = &tasks;
  gameUI = &ui;
  dynamicUI = &billboards;
  shop = &gameShop;
  advertiser = &ads;
  analytics = &events;
  storage.Load(expeditionSettings, storagesSave);
}

void Expedition::OnEnable() {
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &Expedition::OnCraftComplete);
  whileEnabled += signalBus->Subscribe<ExpeditionMultiplySignal>(this, &Expedition::OnMultiply);
  whileEnabled += storage.ResourcesChangedEvent.Subscribe(this, &Expedition::OnStorageChanged);
}

void Expedition::Start() {
  // `OnStorageChanged` acts only in `WaitLoot`. Loaded loot keeps that state, while an empty
  // storage moves on at once.
  state = EState::WaitLoot;
  OnStorageChanged();
  dynamicUI->CreateExpeditionBillboard(*this, StoragePosition());
}

DinoSlot& Expedition::Slot() const {
  if (DinoSlot* slot = base->GetDinoStall().GetDinoSlot(settings->craftableDino)) return *slot;
  throw std::logic_error("The stall has no slot for " + settings->craftableDino->Name());
}

TamedParasaurolophus& Expedition::Dino() const {
  return Slot().TamedDino().Owner().Get<TamedParasaurolophus>();
}

void Expedition::OnCraftComplete(const CraftableLevel* level) {
  // Later levels of the dino, crafted during a trip, must not restart the cycle.
  if (state == EState::Unavailable && level->Craftable() == settings->craftableDino) BecomeAvailable();
}

void Expedition::OnStorageChanged() {
  if (state != EState::WaitLoot || !storage.IsEmpty()) return;
  if (Dino().Level()) {
    BecomeAvailable();
  } else {
    state = EState::Unavailable;
  }
}

void Expedition::BecomeAvailable() {
  state = EState::Available;
  // Drawn once per cycle, so closing and reopening the offer does not reroll the share.
  packageFactor = FtMath::RandomRangeV2(settings->packageRange);
  Dino().SetOutline(true);
  Dino().SetRaycast(true);
  dinoTap = Dino().RaycastHitEvent.Subscribe(this, &Expedition::Offer);
}

void Expedition::Offer() {
  package = {};
  // The cast drops the fraction: a capacity of 50 at a factor of 0.25 gives 12, not 12.5. A
  // resource without a storage is listed with 0.
  for (const Resource* resource : settings->gainResources) {
    const Storage* target = base->GetStorageByResource(resource);
    const int capacity = target ? target->Capacity() : 0;
    package.resources[resource] = static_cast<int>(static_cast<float>(capacity) * packageFactor);
  }
  gameUI->GetExpeditionWindow().OpenExpeditionPopup(settings->price, package.resources, [this] { Accept(); });
}

void Expedition::Accept() {
  Storage* purse = base->GetStorageByResource(settings->priceResource);
  // The popup may answer late, so state and funds are checked again before anything is spent. A
  // second call finds `WaitPawn` and takes no second price.
  if (state != EState::Available || !purse || purse->SpendableQuantity() < settings->price) return;
  purse->Remove(settings->price);
  Dino().SetOutline(false);
  Dino().SetRaycast(false);
  // `Offer` empties `package`, so a tap during the trip would lose the paid reward.
  dinoTap.Disconnect();
  WaitForPawn();
}

void Expedition::WaitForPawn() {
  state = EState::WaitPawn;
  tasksService->CreateExpeditionTask(*this);
}

void Expedition::AttachPawn(Pawn&) { state = EState::Preparing; }

void Expedition::DetachPawn() {
  // Other states have no rider to replace: in `WaitPawn` the task is already open, and from
  // `WaitClaim` on the slot has been returned.
  if (state != EState::Preparing && state != EState::Outside && state != EState::Coming) return;
  Slot().Return();
  WaitForPawn();
}

Coroutine Expedition::TripRoutine() {
  co_await Dino().StartMovement(path->GetWaypoints());
  state = EState::Outside;
  co_await WaitSeconds(settings->duration);
  state = EState::Coming;
  co_await Dino().StartMovement(path->GetWaypointsReverse());
  // Returned before the state leaves `Coming`, with no suspension between, so `DetachPawn` cannot
  // return the slot a second time.
  Slot().Return();

  state = EState::WaitClaim;
  // The advertiser is asked when the callback runs, not when the billboard is made.
  dynamicUI->CreateExpeditionReadyBillboard(
      StoragePosition(), [this] { OpenCompletedPopup(advertiser->HasRewardedVideoAndNotCapped("")); });
}

void Expedition::OpenCompletedPopup(bool canMultiply) {
  gameUI->GetExpeditionWindow().OpenExpeditionCompletedPopup(
      canMultiply && !package.multiplied, package.resources, [this] { StartRoutine(BuyMultiplier()); },
      [this] { Claim(); });
}

// The popup closes after its callback, and a purchase that ends at once would have reopened it before that.
Coroutine Expedition::BuyMultiplier() {
  co_await WaitFrame();
  shop->Buy(*settings->shopItem);
}

void Expedition::OnMultiply(const ExpeditionMultiplySignal& signal) {
  if (state != EState::WaitClaim) return;
  // The flag is set with the first purchase, so a repeated signal cannot multiply again: with a
  // factor of 2, 12 becomes 24 and stays there. A signal without a purchase leaves flag and
  // amounts alone and just reopens the popup.
  if (signal.purchased && !std::exchange(package.multiplied, true)) {
    for (auto& [resource, quantity] : package.resources) quantity *= settings->adFactor;
  }
  OpenCompletedPopup(/*canMultiply=*/true);
}

void Expedition::Claim() {
  if (state != EState::WaitClaim) return;
  analytics->Send("00_Expedition_Finished");
  // Entered first, so that a package of nothing counts as looted at once.
  state = EState::WaitLoot;
  // This may already make the expedition available again, but `package` lasts until the next
  // `Offer`, so its flag can still be read below.
  storage.AddPackage(package.resources);
  signalBus->Fire(ExpeditionRewardClaimed{package.multiplied});
}

}  // namespace Corvane::Tarnwick
