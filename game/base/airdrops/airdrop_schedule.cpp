/*
 * Holds the two waits that come before a flight: one for the player's progress and a free moment,
 * one for a delay sampled from the settings. Both are coroutines that read the stored pointers
 * while they run, so `Init` has to come first.
 */
#include "game/base/airdrops/airdrop_schedule.h"

#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/economy/ads/wait_videos.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/ui/popups/airdrop_popup.h"

namespace Corvane::Tarnwick {

Coroutine RandomAirdropScheduler::UntilFlight() { co_await WaitSeconds(settings->SampleSchedule()); }

void AirdropRestrictionsService::Init(AirdropPopup& airdropPopup, const AirdropSettings& airdropSettings,
                                      Base& playerBase, CraftsService& crafts, Ads::IAdvertiser& ads,
                                      PremiumAdsDisabler& disabler) {
  popup = &airdropPopup;
  settings = &airdropSettings;
  base = &playerBase;
  craftsService = &crafts;
  advertiser = &ads;
  premiumDisabler = &disabler;
}

Coroutine AirdropRestrictionsService::WaitForRestrictions() {
  co_await WaitUntil([this] { return craftsService->IsLevelCrafted(settings->requiredCraft); });
  co_await WaitUntil([this] { return HasCraftedStorage(); });
  // Looked at after the crafts, since those waits can be long and the popup may open meanwhile.
  co_await WaitUntil([this] { return !popup->IsOpen(); });
  co_await WaitRewardedVideos(*advertiser, *premiumDisabler, "");
}

bool AirdropRestrictionsService::HasCraftedStorage() const {
  // False while there are no storages. A crafted one is also what `GenerateAirdrop` needs to keep
  // anything of a sampled drop.
  return std::ranges::any_of(base->Storages(),
                             [](const Ref<Storage>& storage) { return storage->IsCrafted(); });
}

}  // namespace Corvane::Tarnwick
