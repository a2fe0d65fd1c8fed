/*
 * Links the schedule, the airplane and the container in a circle. The schedule waits and launches,
 * the event above the drop point makes the container drop what is registered, and the end of the
 * flight starts the next schedule. A reward enters this circle from outside: it registers its
 * drop, stops the schedule and asks the airplane for a drop run. `Init` must come before
 * `Initialize`, which subscribes to the airplane.
 */
#include "game/base/airdrops/airdrop_service.h"

#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airdrop_schedule.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/foundation/tools/routine_service.h"
#include "game/ui/popups/airdrop_popup.h"

namespace Corvane::Tarnwick {

void AirdropService::Init(AirdropPopup& airdropPopup, Airplane& plane, IAirdropScheduler& airdropScheduler,
                          const AirdropSettings& airdropSettings, AirdropContainer& airdropContainer,
                          Base& playerBase, RoutineService& routines,
                          AirdropRestrictionsService& restrictionsService) {
  popup = &airdropPopup;
  airplane = &plane;
  scheduler = &airdropScheduler;
  container = &airdropContainer;
  routineService = &routines;
  restrictions = &restrictionsService;
  dropGenerator = {&playerBase, &airdropSettings};
}

void AirdropService::Initialize() {
  connections += airplane->AboveDropPointEvent.Subscribe(container, &AirdropContainer::AnimateAndApplyDrop);
  connections += airplane->FlightCompleteEvent.Subscribe(this, &AirdropService::RestartSchedule);
  RestartSchedule();
}

void AirdropService::OnAirplaneClick() {
  // The offer stays until it is rewarded; another tap replaces it with a new one.
  activeDrop = dropGenerator.GenerateAirdrop();
  popup->Process(*activeDrop);
}

void AirdropService::RewardAdSupply() {
  // Taking the offer also clears it, so a second reward gets a newly generated drop and not the
  // same one again.
  const std::optional<ResourceAmounts> offered = std::exchange(activeDrop, std::nullopt);
  Deliver(offered ? *offered : dropGenerator.GenerateAirdrop(), 1);
}

void AirdropService::RewardSupplies(const ResourceDropItem* shopItem, int boxQuantity) {
  Deliver(dropGenerator.GenerateSupplydrop(shopItem), boxQuantity);
}

void AirdropService::DEBUG_LaunchAirplane() {
  schedule.Stop();
  airplane->Launch();
}

ResourceAmounts AirdropService::ResourcesGenerator::GenerateAirdrop() const {
  ResourceAmounts drop;
  for (const auto& [resource, quantity] : settings->SampleAirdrop()) {
    const Storage* storage = base->GetStorageByResource(resource);
    // Resources without a crafted storage are left out, so the drop can be smaller than the sample
    // or even empty.
    if (storage && storage->IsCrafted()) drop.Insert(resource, quantity);
  }
  return drop;
}

ResourceAmounts AirdropService::ResourcesGenerator::GenerateSupplydrop(
    const ResourceDropItem* shopItem) const {
  return settings->SampleSupplydrop(shopItem).value_or(ResourceAmounts());
}

void AirdropService::Deliver(const ResourceAmounts& drop, int boxQuantity) {
  // Registered before the airplane is called, because the container drops only what it finds in
  // the save when the event comes.
  container->RegisterDrop(drop, boxQuantity);
  // The flight that follows ends in `FlightCompleteEvent`, which brings the schedule back.
  schedule.Stop();
  airplane->SkipToDrop();
}

void AirdropService::RestartSchedule() {
  schedule.Stop();
  schedule = routineService->StartRoutine(Schedule());
}

Coroutine AirdropService::Schedule() {
  // The random delay comes second, so it starts to count only when the restrictions are met.
  co_await restrictions->WaitForRestrictions();
  co_await scheduler->UntilFlight();
  airplane->Launch();
}

}  // namespace Corvane::Tarnwick
