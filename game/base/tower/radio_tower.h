#pragma once

#include "game/base/parts/base_part.h"
#include "game/base/tower/radio_tower_storage.h"
#include "game/foundation/settings/craftable_base_parts.h"

namespace Corvane::Tarnwick {

class DynamicUI;
class RadioStationBillboard;

/// The goal of the game, built level by level from parts found in the city. Its billboard shows the progress
/// from when the first level can be crafted until the last one is, except during a craft of its own.
class RadioTower : public AGenericBasePart<CraftableRadioTower> {
 public:
  void Init(const ResourcesCollection& collection, StoragesSave& storagesSave, DynamicUI& billboards);

  bool IsFinished() const;
  RadioTowerStorage& GetStorage() { return storage; }
  const RadioTowerStorage& GetStorage() const { return storage; }
  Vec3 StorageInteractivePosition() const { return storageInteractivePoint->Position(); }
  Object& TowerCenter() const { return *towerCenter; }
  Object& AntennaBody() const { return *antennaBody; }

 private:
  void OnEnable() override;
  void Start() override { Refresh(); }
  void Refresh();
  bool IsBeingCrafted() const;

  Ref<RadioTowerStorageModel> storageModel;
  Ref<Object> storageInteractivePoint;
  Ref<Object> towerCenter;
  Ref<Object> antennaBody;

  DynamicUI* dynamicUI = nullptr;
  RadioTowerStorage storage;
  Ref<RadioStationBillboard> billboard;

  FIELDS(RadioTower, (AGenericBasePart), (storageModel, storageInteractivePoint, towerCenter, antennaBody),
         ());
};

}  // namespace Corvane::Tarnwick
