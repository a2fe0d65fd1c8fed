/*
 * Four tutorial steps that lead the player to something in the world and wait until it is dealt
 * with. The routines poll the target's state, and a target that is gone counts as finished, so its
 * removal cannot leave a step waiting. Where a passing event matters, a `Latch` is set up before
 * the waits so that the event is remembered.
 */
#include "game/tutorials/nodes/city_nodes.h"

#include "engine/core/log.h"
#include "game/base/base.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/storages/keys_storage.h"
#include "game/tutorials/nodes/latch.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/obstacle.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kEggPauseSeconds = 0.2f;

}  // namespace

bool DeliverEggNode::IsAlreadyFinished() const { return !target || target->IsOpen(); }

// An egg that was opened or removed has left as well, which keeps `LeadToNest` from waiting for a
// loan that will not come.
bool DeliverEggNode::HasLeftNest() const { return IsAlreadyFinished() || target->IsLoaned(); }

Coroutine DeliverEggNode::Routine() {
  co_await LeadToNest();
  co_await WaitSeconds(kEggPauseSeconds);

  const DinoStall& stall = base->GetDinoStall();
  // Set up before the camera moves, so an egg that arrives during the 4 second default move is not
  // missed.
  const Latch delivered(stall.EggQuantityChangedEvent);
  Popup().Show(deliveringIcon, deliveringText);
  if (followDelivering) co_await MoveCameraTo(stall.Position(), deliveringCameraMoveDuration);
  co_await WaitUntil([&] { return delivered.IsSet() || IsAlreadyFinished(); });
  Popup().Complete();
}

Coroutine DeliverEggNode::LeadToNest() {
  const Latch clicked(target->ClickEvent);
  const Vec3 position = target->Position();
  if (startFocusing) {
    co_await MoveCameraTo(position);
    Pointer().ShowWorld(position, pointerOffset);
  }
  ShowPopupLeadingTo(position, pointerOffset);
  // Any sign that the player has understood ends the pointing; the card stays until the egg has
  // really left.
  co_await WaitUntil([&] { return clicked.IsSet() || HasLeftNest() || target->TMP_IsTaskIssued(); });

  Pointer().Clear();
  co_await WaitUntil([this] { return HasLeftNest(); });
  Popup().Hide();
}

bool FindKeyNode::IsAlreadyFinished() const { return !target || target->IsOpen(); }

Coroutine FindKeyNode::Routine() {
  ShowPopupLeadingTo(target->Position(), pointerOffset);
  co_await WaitUntil([this] {
    // A find that is already unclaimed in the storage ends the step even while the container is
    // not open.
    return IsAlreadyFinished() || base->GetKeysStorage().GetUnclaimedQuantity(target->GetResource()) > 0;
  });
  Popup().Complete();
}

bool InteractObstacleNode::IsAlreadyFinished() const { return !target || target->IsOpen(); }

// Stricter than `IsAlreadyFinished`: an open obstacle makes the step finished, but a running step
// also waits for the closing animation.
bool InteractObstacleNode::IsCleared() const { return !target || target->IsFinishCloseAnimation(); }

Coroutine InteractObstacleNode::Routine() {
  const Latch clicked(target->ClickEvent);
  ShowPopupLeadingTo(target->ColliderCenter());
  co_await WaitUntil([&] { return clicked.IsSet() || IsCleared(); });

  Pointer().Clear();
  co_await WaitUntil([this] { return IsCleared(); });
  Popup().Complete();
}

bool HuntNode::IsAlreadyFinished() const { return !target || target->WasHunted(); }

Coroutine HuntNode::Routine() {
  const Vec3 position = target->CenterPosition();
  co_await MoveCameraTo(position);
  // The flock may have been hunted or removed while the camera was moving, and then no card is
  // shown.
  if (IsAlreadyFinished()) co_return;

  // The position is captured by value because the flock may be gone when the callback runs; the
  // last argument is true only while it exists and nobody is hunting it.
  Popup().Show(icon, text,
               [this, position] { Focus(position, pointerOffset, target && !target->IsBeingHunted()); });
  Log::Info("HuntNode.Start");
  co_await WaitUntil([this] { return IsAlreadyFinished(); });
  Popup().Complete();
  Log::Info("HuntNode.End");
}

}  // namespace Corvane::Tarnwick
