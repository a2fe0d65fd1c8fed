#pragma once

#include "engine/scene/object.h"
#include "game/world/interaction/blockees.h"
#include "game/world/interaction/clickable.h"
#include "game/world/interaction/container_state.h"
#include "game/world/interaction/interaction_service.h"
#include "game/world/outlines/outliner_info_service.h"

namespace Corvane::Tarnwick {

class TasksService;
class VisualsController;

/// Anything in a zone that wears an outline.
class AWorldObject : public Component, public IOutlinerInfo, public IZoneBlocked, public StateHelper {
 public:
  void Init(TasksService& tasksService);

  virtual Vec3 Position() const { return Owner().Position(); }
  bool IsBlockedByZone() const { return isBlockedByZone; }
  void SetBlockedByZone(bool value) override { isBlockedByZone = value; }

 protected:
  /// `isBlockedBy` is what shuts it away besides its zone.
  OutlineFacts Facts(bool isBlockedBy, bool isUnlocked) const;
  /// Switches the colliders that lead taps to this object, in every look, but not those of objects inside it.
  void SetTappable(bool value);

  TasksService* tasks = nullptr;
  /// Either may be absent.
  Ref<BlockSlave> block;
  Ref<VisualsController> visuals;

 private:
  bool isBlockedByZone = false;

  FIELDS(AWorldObject, (Component), (), ());
};

/// Makes a world object answer taps, each accepted one with a task for the pawns.
template <class TBase = AWorldObject>
class AClickable : public TBase, public IClickable {
 public:
  void Init(InteractionService& interactionService) { interactions = &interactionService; }

 protected:
  virtual void CreateTask() = 0;

  /// `ignore` is the object's own reason to ignore a tap, besides a shut zone and a task already issued.
  InteractionRequest Request(bool ignore) {
    const Ref<AClickable> self = this;
    return {.name = interactionName,
            .taskFactory = [self] { self->CreateTask(); },
            .taskFactoryWrapper = [self](auto action) { return self->WrapWithTaskIssued(std::move(action)); },
            .block = this->block.Get(),
            .clickedEvent = &ClickedEvent,
            .ignore = ignore || this->IsBlockedByZone() || this->TMP_IsTaskIssued()};
  }

  std::string interactionName;
  InteractionService* interactions = nullptr;

  FIELDS(AClickable, (TBase), (interactionName), ());
};

}  // namespace Corvane::Tarnwick
