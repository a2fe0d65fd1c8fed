/*
 * Copies the three resource stores and the chicken farm's count to the save record and back. A
 * resource listed twice in one store makes the load throw, with the stores read before it already
 * replaced.
 */
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

StoragesSaveData StoragesSave::Serialize() const {
  StoragesSaveData data;
  data.resources = WriteAmounts<StoragesSaveData::Entry>(storedResources);
  data.expeditionResources = WriteAmounts<StoragesSaveData::Entry>(expeditionResources);
  data.radioTowerResources = WriteAmounts<StoragesSaveData::Entry>(radioTowerResources);
  data.chickenFarmResourceQuantity = chickenFarmResourceQuantity;
  return data;
}

void StoragesSave::Deserialize(const StoragesSaveData& data, UtcTime) {
  storedResources = ReadAmounts(*resources, data.resources);
  expeditionResources = ReadAmounts(*resources, data.expeditionResources);
  radioTowerResources = ReadAmounts(*resources, data.radioTowerResources);
  // The second argument only labels the log message. A saved -5 becomes 0, and 2,000,000 becomes
  // 1,000,000.
  chickenFarmResourceQuantity =
      SoundQuantity(data.chickenFarmResourceQuantity, "chickenFarmResourceQuantity");
}

}  // namespace Corvane::Tarnwick
