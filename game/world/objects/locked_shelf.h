#pragma once

#include "game/world/objects/container.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

class World;

/// One pawn's work on one claimed portion of a shelf.
struct LootProcess {
  const Resource* resource = nullptr;
  int quantity = 0;
  WorkReceiver lootWork;
};

/// Unlocked by work, and then looted portion by portion as the storages have room.
class LockedShelf : public AClickableContainer {
 public:
  void Init(World& city) { world = &city; }

  OutlineColor GetColor() const override;
  Vec3 InteractionPoint() const { return interactionPoint->Position(); }
  const WorkReceiver& LootWork() const { return lootWork; }
  const Ref<IAnimation>& OpenAnimation() const { return openAnimation; }

  void EnableUnlockUI() { ShowWorkProgress(); }
  /// All that is saved changes in this call; a second one does nothing.
  void Unlock();

  LootProcess IssueLootProcess(const Resource* resource, int quantity) const;
  /// Takes the portion, which the caller has claimed, out for good.
  void DeductLootProcess(const LootProcess& process);

  void CreateTask() override;

  Event<> UnlockedEvent;

 private:
  void Start() override;
  void ShowLoot();
  Coroutine OpenRoutine();

  WorkReceiver lootWork;
  Ref<IAnimation> openAnimation;
  Ref<Object> interactionPoint;

  World* world = nullptr;

  FIELDS(LockedShelf, (AClickableContainer), (interactionPoint), (lootWork, openAnimation));
};

}  // namespace Corvane::Tarnwick
