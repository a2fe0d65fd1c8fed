/*
 * Answers for the camp by passing each question on to the part that holds the resource. Keys,
 * tower parts and eggs have holders of their own, and the rest is looked up among the storages.
 * The quantity methods do not all know the same holders, so one resource can get different answers
 * from them. `Init` must come before the questions that read the settings or the collection.
 */
#include "game/base/base.h"

#include "game/base/dinos/dino_stall.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/parts/beds.h"
#include "game/base/parts/gym.h"
#include "game/base/parts/solar_panel.h"
#include "game/base/parts/workbench.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/foundation/tools/has_duplicates.h"

namespace Corvane::Tarnwick {

void Base::Init(const ResourcesCollection& collection, const PawnsStatsSettings& statsSettings) {
  resourcesCollection = &collection;
  pawnsStatsSettings = &statsSettings;
}

void Base::Validate() const {
  // `GetStorageByResource` returns the first match, so a second storage of the same resource would
  // never be found.
  CheckField(!HasDuplicates(storages, [](const Ref<Storage>& storage) { return storage->GetResource(); }),
             "storages", "two hold the same resource");
}

Storage* Base::GetStorageByResource(const Resource* resource) const {
  for (const Ref<Storage>& storage : storages) {
    if (storage->GetResource() == resource) return storage.Get();
  }
  return nullptr;
}

Storage* Base::FoodStorage() const { return GetStorageByResource(pawnsStatsSettings->upgradeResource); }

bool Base::HasUnclaimedResources(const Resource* resource, int quantity) const {
  // Keys are settled here and never reach the storages.
  if (keysStorage->IsResourceKey(resource)) return keysStorage->GetUnclaimedQuantity(resource) >= quantity;
  const Storage* storage = GetStorageByResource(resource);
  // Without a storage the answer is false, even for a quantity of 0.
  return storage && storage->UnclaimedQuantity() >= quantity;
}

int Base::GetResourcesQuantity(const Resource* resource) const {
  // Tower parts and eggs are settled before the storages are searched.
  if (std::ranges::count(resourcesCollection->RadioTowerResources(), resource) > 0) {
    return radioTower->GetStorage().Count(resource, /*includeClaimed=*/false);
  }
  if (resource == resourcesCollection->EggResource()) return dinoStall->EggQuantity();
  const Storage* storage = GetStorageByResource(resource);
  return storage ? storage->Quantity() : 0;
}

// Asks the storages alone, unlike `GetResourcesQuantity`: tower parts and eggs give 0 unless a
// storage holds them.
int Base::GetResourcesUnclaimedQuantity(const Resource* resource) const {
  const Storage* storage = GetStorageByResource(resource);
  return storage ? storage->UnclaimedQuantity() : 0;
}

int Base::GetSpendableQuantity(const Resource* resource) const {
  const Storage* storage = GetStorageByResource(resource);
  return storage ? storage->SpendableQuantity() : 0;
}

Vec3 Base::GetCraftPosition(const ACraftable* craftable) const {
  // Instruments share one position and dinos another, so their type decides. Any other craftable
  // has to be the very object that a place names as its own.
  if (dynamic_cast<const ACraftableInstrument*>(craftable)) return workbench->InstrumentsCraftPosition();
  if (dynamic_cast<const ACraftableDino*>(craftable)) return dinoStall->IncubatorPosition();
  for (const ICraftPlace* place : CraftPlaces()) {
    if (place->Craftable() == craftable) return place->Position();
  }
  throw std::invalid_argument("The base has no place to craft " + craftable->Name());
}

std::vector<const ICraftPlace*> Base::CraftPlaces() const {
  // `&*` turns each reference into a plain pointer to the common interface. The list is built anew
  // for each call and owns none of the places.
  std::vector<const ICraftPlace*> places{&*beds,        &*workbench, &*gym,       &*solarPanel,
                                         &*chickenFarm, &*dinoStall, &*radioTower};
  for (const Ref<Storage>& storage : storages) places.push_back(&*storage);
  return places;
}

}  // namespace Corvane::Tarnwick
