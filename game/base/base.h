#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class ACraftable;
class Beds;
class ChickenFarm;
class DinoStall;
class Expedition;
class Gym;
class ICraftPlace;
class IdleSpots;
class KeysStorage;
class PawnsStatsSettings;
class RadioTower;
class Resource;
class ResourcesCollection;
class SolarPanel;
class Storage;
class Workbench;

/// The player's camp: leads to each of its parts, and answers for what they hold together. No two storages
/// hold the same resource.
class Base : public Component {
 public:
  void Init(const ResourcesCollection& collection, const PawnsStatsSettings& statsSettings);
  void Validate() const override;

  /// Where new pawns appear and leaving ones go.
  const Object& PawnSpawnPoint() const { return *pawnSpawnPoint; }
  const std::vector<Ref<Storage>>& Storages() const { return storages; }
  KeysStorage& GetKeysStorage() const { return *keysStorage; }
  Beds& GetBeds() const { return *beds; }
  Workbench& GetWorkbench() const { return *workbench; }
  IdleSpots& GetIdleSpots() const { return *idleSpots; }
  Gym& GetGym() const { return *gym; }
  SolarPanel& GetSolarPanel() const { return *solarPanel; }
  ChickenFarm& GetChickenFarm() const { return *chickenFarm; }
  DinoStall& GetDinoStall() const { return *dinoStall; }
  Expedition& GetExpedition() const { return *expedition; }
  RadioTower& GetRadioTower() const { return *radioTower; }

  /// Null when no storage holds the resource.
  Storage* GetStorageByResource(const Resource* resource) const;
  /// The storage that pays for pawn stats.
  Storage* FoodStorage() const;

  /// Knows keys and the storages' resources.
  bool HasUnclaimedResources(const Resource* resource, int quantity) const;
  /// What counts towards a recipe: unclaimed tower parts, eggs, or all that a storage contains. Keys are 0.
  int GetResourcesQuantity(const Resource* resource) const;
  int GetResourcesUnclaimedQuantity(const Resource* resource) const;
  /// What may pay for a stat or an expedition: see `Storage::SpendableQuantity`. 0 without a storage.
  int GetSpendableQuantity(const Resource* resource) const;

  /// Where a craft is packed and worked on. Throws for a craftable that has no place.
  Vec3 GetCraftPosition(const ACraftable* craftable) const;

 private:
  std::vector<const ICraftPlace*> CraftPlaces() const;

  Ref<Object> pawnSpawnPoint;
  std::vector<Ref<Storage>> storages;
  Ref<KeysStorage> keysStorage;
  Ref<Beds> beds;
  Ref<Workbench> workbench;
  Ref<IdleSpots> idleSpots;
  Ref<Gym> gym;
  Ref<SolarPanel> solarPanel;
  Ref<ChickenFarm> chickenFarm;
  Ref<DinoStall> dinoStall;
  Ref<Expedition> expedition;
  Ref<RadioTower> radioTower;

  const ResourcesCollection* resourcesCollection = nullptr;
  const PawnsStatsSettings* pawnsStatsSettings = nullptr;

  FIELDS(Base, (Component),
         (pawnSpawnPoint, storages, keysStorage, beds, workbench, idleSpots, gym, solarPanel, chickenFarm,
          dinoStall, expedition, radioTower),
         ());
};

}  // namespace Corvane::Tarnwick
