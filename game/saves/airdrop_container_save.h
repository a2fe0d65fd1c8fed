#pragma once

#include <set>

#include "framework/saves/saveable.h"
#include "game/saves/saved_resources.h"

namespace Corvane::Tarnwick {

struct AirdropContainerSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Airdrop Container";

  std::vector<IntPair> resources;
  std::vector<int> boxes;
  int inProgressBoxCount = 0;
  std::vector<IntPair> inProgressResources;

  FIELDS(AirdropContainerSaveData, (), (), (resources, boxes, inProgressBoxCount, inProgressResources));
};

/// Found in old saves. It is still read, but no section takes it.
struct AirdropSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Airdrop";

  bool inProgress = false;
  int boxCount = 0;

  FIELDS(AirdropSaveData, (), (), (inProgress, boxCount));
};

/// The airdrop on the ground and the one on its way. Its users change it in place.
class AirdropContainerSave : public Saves::SaveableComponent<AirdropContainerSaveData> {
 public:
  void Init(const ResourcesCollection& collection) { resources = &collection; }

  AirdropContainerSaveData Serialize() const override;
  void Deserialize(const AirdropContainerSaveData& data, UtcTime) override;

  ResourceAmounts containerResources;
  std::set<int> airdropBoxes;
  ResourceAmounts inProgressResources;
  int inProgressBoxCount = 0;

 private:
  ResourceAmounts ReadKnownAmounts(const std::vector<IntPair>& entries) const;

  const ResourcesCollection* resources = nullptr;

  FIELDS(AirdropContainerSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
