#pragma once

#include "engine/assets/template.h"
#include "game/base/farm/chicken_farm_storage.h"
#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"

namespace Corvane::Tarnwick {

class Chicken;
class DynamicUI;

/// Once crafted, raises a flock, turns it into a batch of food, and begins again when that has been hauled
/// away. A new level counts from the next flock. Only the food is saved, not a flock's growth.
class ChickenFarm : public AGenericBasePart<CraftableChickenFarm> {
 public:
  enum class State { Unavailable, Incubation, Looting };
  enum class ChickenState { Small, Normal, Big, Finished };

  void Init(const ChickenFarmSettings& farmSettings, StoragesSave& storagesSave, DynamicUI& billboards);
  void Validate() const override;

  State GetState() const { return state; }
  ChickenFarmStorage& GetStorage() { return storage; }
  const ChickenFarmStorage& GetStorage() const { return storage; }

 private:
  void Start() override { StartFarm(); }
  void OnUpgrade() override { StartFarm(); }

  void StartFarm();
  void StartIncubation();
  Coroutine Incubate(int batchQuantity);
  void StartLooting();
  void OnFoodChanged();
  void CreateChickens();
  void ThinOutChickens();
  void ResizeChickens(ChickenState newState, void (Chicken::*setSize)());

  Template<Chicken> chickenTemplate;
  Ref<Object> chickensParent;

  const ChickenFarmSettings* settings = nullptr;
  DynamicUI* dynamicUI = nullptr;
  ChickenFarmStorage storage;
  State state = State::Unavailable;
  ChickenState chickenState = ChickenState::Small;
  std::vector<Ref<Chicken>> chickens;
  int foodPerChicken = 1;
  Connections whileLooting;

  FIELDS(ChickenFarm, (AGenericBasePart), (chickenTemplate, chickensParent), ());
};

}  // namespace Corvane::Tarnwick
