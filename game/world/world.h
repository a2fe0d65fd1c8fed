#pragma once

#include <optional>

#include "game/saves/savable.h"
#include "game/world/pickables/pickables.h"

namespace Corvane::Tarnwick {

class AirdropContainer;
class LockedShelf;
class Zone;

/// The city as the pawns and the saver see it: its zones in order, its open shelves and what lies about.
class World : public Component, public ISavable {
 public:
  void Init(const ResourcesCollection& resources, EnvironmentSave& save);

  Pickables& GetPickables() { return *pickables; }
  /// Null in a scene without one.
  AirdropContainer* GetAirdropContainer() const { return airdropContainer.Get(); }

  const std::vector<Ref<LockedShelf>>& OpenShelves() const { return openShelves; }
  void OnShelfUnlocked(LockedShelf& shelf);
  /// The nearest open shelf with unclaimed units of the resource, or null.
  LockedShelf* TryFindClosestFreeShelvedResource(const Resource* resource, Vec3 origin) const;
  /// The first such shelf, or null.
  LockedShelf* TryFindFreeShelvedResource(const Resource* resource) const;

  const std::vector<Ref<Zone>>& Zones() const { return zones; }
  /// The end of the unbroken run of open zones from the first: 0, or null, when there is no such run.
  int GetLastOpenZoneIndex() const;
  Zone* GetLastOpenZone() const;

  void Save() override { pickables->Save(); }

 private:
  void Start() override;

  Ref<Object> pickableHolder;
  /// Its children are the zones.
  Ref<Object> interactiveRoot;
  /// Open ground in the camp. Loose items land only where one can walk from here.
  Ref<Object> homePoint;
  Ref<AirdropContainer> airdropContainer;

  std::optional<Pickables> pickables;
  std::vector<Ref<LockedShelf>> openShelves;
  std::vector<Ref<Zone>> zones;

  FIELDS(World, (Component), (pickableHolder, interactiveRoot, homePoint), (airdropContainer));
};

}  // namespace Corvane::Tarnwick
