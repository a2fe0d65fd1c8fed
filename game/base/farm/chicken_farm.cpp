/*
 * Drives the farm's loop: a flock grows on a timer, becomes food in `storage`, and shrinks as that
 * food goes, until an empty storage starts the next flock. `StartFarm` enters the loop once, at
 * incubation or, with saved food, at looting. From there `Incubate` and `OnFoodChanged` hand over
 * to each other. The level and its model must be in place first, since `CreateChickens` reads
 * both.
 */
#include "game/base/farm/chicken_farm.h"

#include "game/base/farm/chicken.h"
#include "game/base/parts/upgradable_model.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/tools/ft_math.h"
#include "game/ui/billboards/dynamic_ui.h"

namespace Corvane::Tarnwick {

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr int kFullyGrownPercent = 100;

}  // namespace

void ChickenFarm::Init(const ChickenFarmSettings& farmSettings, StoragesSave& storagesSave,
                       DynamicUI& billboards) {
  settings = &farmSettings;
  dynamicUI = &billboards;
  storage.Load(farmSettings, storagesSave);
}

void ChickenFarm::Validate() const {
  AGenericBasePart::Validate();
  // `CreateChickens` takes the bounds from whichever model is current, so each model needs its
  // own.
  for (const Ref<Object>& model : upgradableModel->Models()) {
    CheckField(model->Find<ChickenFarmBounds>(), "upgradableModel",
               model->name + " has no ChickenFarmBounds");
  }
}

void ChickenFarm::StartFarm() {
  // `OnUpgrade` calls this for every new level, and only the first call may start the loop.
  if (state != State::Unavailable || !IsCrafted()) return;
  if (storage.IsEmpty()) {
    StartIncubation();
    return;
  }
  // Saved food may be part of a batch, so a full flock is made and then cut down to match.
  CreateChickens();
  ThinOutChickens();
  ResizeChickens(ChickenState::Big, &Chicken::SetBigSize);
  StartLooting();
}

void ChickenFarm::StartIncubation() {
  state = State::Incubation;
  // `StartLooting` subscribes anew for each batch; without this, the handlers would pile up.
  whileLooting.Clear();
  CreateChickens();
  ResizeChickens(ChickenState::Small, &Chicken::SetSmallSize);
  // The quantity is fixed here, so an upgrade during growth leaves this batch as it was.
  StartRoutine(Incubate(LastCraftedLevel()->maxFoodQuantity));
}

Coroutine ChickenFarm::Incubate(int batchQuantity) {
  // Percent runs from 1 to 99, with a wait after each: a `timeToReady` of 10 minutes makes each
  // wait 6 seconds.
  for (int percent = 1; percent < kFullyGrownPercent; ++percent) {
    if (percent >= settings->percentToBigChicken) {
      if (chickenState != ChickenState::Big) ResizeChickens(ChickenState::Big, &Chicken::SetBigSize);
    } else if (percent >= settings->percentToNormalChicken) {
      if (chickenState != ChickenState::Normal) ResizeChickens(ChickenState::Normal, &Chicken::SetNormalSize);
    }
    co_await WaitSeconds(settings->timeToReady * kSecondsPerMinute / kFullyGrownPercent);
  }
  // Added before `StartLooting` subscribes, so the farm does not react to its own delivery.
  storage.Add(batchQuantity);
  StartLooting();
}

void ChickenFarm::StartLooting() {
  state = State::Looting;
  chickenState = ChickenState::Finished;
  whileLooting += storage.DisplayResourcesChangedEvent.Subscribe(this, &ChickenFarm::ThinOutChickens);
  whileLooting += storage.ResourcesChangedEvent.Subscribe(this, &ChickenFarm::OnFoodChanged);
  dynamicUI->CreateChickenFarmBillboard(storage, Position());
}

void ChickenFarm::OnFoodChanged() {
  if (storage.IsEmpty()) StartIncubation();
}

void ChickenFarm::CreateChickens() {
  for (const Ref<Chicken>& chicken : std::exchange(chickens, {})) chicken->Owner().Destroy();

  const Level& level = *LastCraftedLevel();
  // Whole division: 10 food for 4 chickens gives 2 each, and the first chicken to go also stands
  // for the 2 left over.
  foodPerChicken = level.maxFoodQuantity / level.chickenQuantity;
  const auto& bounds = upgradableModel->CurrentModel()->Get<ChickenFarmBounds>();
  for (int i = 0; i < level.chickenQuantity; ++i) {
    const Vec3 position = bounds.GetRandomPosition();
    chickens.emplace_back(chickenTemplate.Instantiate(*chickensParent, position, FtMath::RandomYRotation()));
  }
}

// With 5 chickens of 10 food each and 30 on display, two go at once. The third stays down to 21
// and goes at 20, and the last goes at 0.
void ChickenFarm::ThinOutChickens() {
  // The last chicken stays until none of the food that it stands for is left.
  while (!chickens.empty() && (std::ssize(chickens) - 1) * foodPerChicken >= storage.DisplayCount()) {
    chickens.back()->Owner().Destroy();
    chickens.pop_back();
  }
}

void ChickenFarm::ResizeChickens(ChickenState newState, void (Chicken::*setSize)()) {
  chickenState = newState;
  for (const Ref<Chicken>& chicken : chickens) std::invoke(setSize, *chicken);
}

}  // namespace Corvane::Tarnwick
