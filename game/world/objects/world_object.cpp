/*
 * Supplies what world objects share: the optional parts found beside them, the facts from which
 * their outline is chosen, and the switch for their tap colliders.
 */
#include "game/world/objects/world_object.h"

#include "engine/physics/collider.h"
#include "game/world/parts/block.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

void AWorldObject::Init(TasksService& tasksService) {
  tasks = &tasksService;
  block = Owner().Find<BlockSlave>();
  visuals = Owner().Find<VisualsController>();
}

OutlineFacts AWorldObject::Facts(bool isBlockedBy, bool isUnlocked) const {
  return {.isBlockedBy = isBlockedByZone || isBlockedBy,
          .isUnlocked = isUnlocked,
          .isTaskIssued = TMP_IsTaskIssued(),
          .block = block.Get()};
}

void AWorldObject::SetTappable(bool value) {
  for (Collider* collider : Owner().FindAllInChildren<Collider>(Among::All)) {
    // The nearest world object above a collider owns it, so a collider of an object nested inside
    // this one fails the test and keeps its state.
    if (collider->Owner().FindInParents<AWorldObject>() == this) collider->SetEnabled(value);
  }
}

}  // namespace Corvane::Tarnwick
