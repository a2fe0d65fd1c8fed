/*
 * Turns the airdrop state into save data and back, for the contents and boxes on the ground and
 * for those in progress.
 */
#include "game/saves/airdrop_container_save.h"

namespace Corvane::Tarnwick {

AirdropContainerSaveData AirdropContainerSave::Serialize() const {
  AirdropContainerSaveData data;
  data.resources = WriteAmounts<IntPair>(containerResources);
  data.boxes.assign(airdropBoxes.begin(), airdropBoxes.end());
  data.inProgressBoxCount = inProgressBoxCount;
  data.inProgressResources = WriteAmounts<IntPair>(inProgressResources);
  return data;
}

void AirdropContainerSave::Deserialize(const AirdropContainerSaveData& data, UtcTime) {
  containerResources = ReadKnownAmounts(data.resources);
  inProgressResources = ReadKnownAmounts(data.inProgressResources);
  airdropBoxes.clear();
  // The set drops duplicates and sorts, so 3, 1, 3 is kept, and later saved, as 1, 3.
  for (const int box : data.boxes) airdropBoxes.insert(SoundQuantity(box, "boxes"));
  inProgressBoxCount = SoundQuantity(data.inProgressBoxCount, "inProgressBoxCount");
}

// The boxes stand for the weight of the contents, so no entry can be skipped on its own.
ResourceAmounts AirdropContainerSave::ReadKnownAmounts(const std::vector<IntPair>& entries) const {
  // All ids are checked before any amount is read, so one unknown id throws and the section's load
  // fails.
  for (const IntPair& entry : entries) {
    if (!resources->GetResourceByID(entry.id))
      throw std::invalid_argument("There is no resource " + entry.id);
  }
  return ReadAmounts(*resources, entries);
}

}  // namespace Corvane::Tarnwick
