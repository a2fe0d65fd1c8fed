/*
 * Carries out the commands on the game's own objects, which `Init` has supplied. The storage and
 * egg commands test first and change last, so each early return leaves the game as it was. The
 * reply names the test that failed.
 */
#include "debug/console/game_commands.h"

#include "game/base/airdrops/airdrop_service.h"
#include "game/base/base.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/storages/storage.h"
#include "game/economy/ads/interstitials_service.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {

void AirdropDebugCommands::LaunchAirplane() { airdropService->DEBUG_LaunchAirplane(); }

void DebugConsoleStoragesCommands::Init(Base& playerBase, const ResourcesCollection& collection) {
  base = &playerBase;
  resourcesCollection = &collection;
}

std::string DebugConsoleStoragesCommands::Add(ResourceGetter getter, int quantity) {
  if (quantity <= 0) return "enter a quantity greater than zero";

  const Resource* resource = (resourcesCollection->*getter)();
  const std::string& name = resource->ResourceName();
  Storage* storage = base->GetStorageByResource(resource);
  // The null test comes first, as the base may give no storage for the resource.
  if (!storage || !storage->IsCrafted()) return name + " not added, storage not crafted";
  // All or nothing: with room for 30, a request for 50 adds none, while one for 30 passes.
  if (storage->Deficit() < quantity) return name + " not added, there is not enough space in the storage";

  storage->Add(quantity);
  return fmt::format("{} {} added", quantity, name);
}

std::string DebugConsoleStoragesCommands::AddEgg() {
  DinoStall& stall = base->GetDinoStall();
  if (!stall.IsCrafted()) return "egg not added, DinoStall not crafted";
  stall.AddEgg();
  return "egg added";
}

// The setting is the reverse of the argument: `true` clears `skipAds`.
void DebugInterstitialsCommands::SetShowAds(bool showAds) { interstitials->skipAds = !showAds; }

}  // namespace Corvane::Tarnwick
