#pragma once

#include "engine/scene/object.h"
#include "game/base/storages/keyed_source.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

class AirdropContainerSave;
class Base;
class BoxDropAnimation;
class CountedVisuals;
class DynamicUI;

/// The contents of the boxes on the ground: any resource that has a storage.
class AirdropContainerResources : public KeyedSource {
 public:
  void Load(const Base& base, AirdropContainerSave& save);

  /// Of what no pawn has claimed.
  int AvailableWeight() const;
  void AddDrop(const ResourceAmounts& drop) { Add(drop); }
};

/// Where airdrops land and wait to be hauled. A drop is in the save from when it is registered, first as in
/// progress and then as contents; one that a restart finds in progress lands at once. The `CountedVisuals`
/// beside it shows the boxes on the ground.
class AirdropContainer : public Component {
 public:
  void Init(AirdropContainerSave& containerSave, Base& base, DynamicUI& billboards);

  AirdropContainerResources& GetContainer() { return resources; }
  const AirdropContainerResources& GetContainer() const { return resources; }
  Vec3 LootPosition() const { return lootPoint->Position(); }
  int BoxCount() const;
  bool IsDropInProgress() const;

  void RegisterDrop(const ResourceAmounts& drop, int boxCount);
  /// Lets fall what is registered by now. What is registered during the fall waits for the next call.
  void AnimateAndApplyDrop() { StartRoutine(Drop()); }

 private:
  void Start() override;
  Coroutine Drop();
  void Land(ResourceAmounts drop, int boxCount);
  void AddBoxes(int weight, int boxCount);
  void RemoveEmptiedBox();
  void RefreshVisuals();

  Ref<BoxDropAnimation> animation;
  Ref<Object> lootPoint;
  Ref<ParticleEffect> fallVFX;
  /// The falling boxes.
  Ref<CountedVisuals> boxVisuals;

  AirdropContainerSave* save = nullptr;
  DynamicUI* dynamicUI = nullptr;
  AirdropContainerResources resources;
  bool isFalling = false;

  FIELDS(AirdropContainer, (Component), (animation, lootPoint, fallVFX, boxVisuals), ());
};

}  // namespace Corvane::Tarnwick
