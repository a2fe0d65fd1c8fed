#include "game/base/farm/chicken_farm_storage.h"

#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

void ChickenFarmStorage::Load(const ChickenFarmSettings& settings, StoragesSave& save) {
  resource = settings.resource;
  food[resource] = save.chickenFarmResourceQuantity;
  Attach(food, {&resource, 1});
  // As the first listener, it has the save up to date before any other runs.
  saving = ResourcesChangedEvent.Subscribe(
      [this, &save] { save.chickenFarmResourceQuantity = Count(/*includeClaimed=*/true); });
}

}  // namespace Corvane::Tarnwick
