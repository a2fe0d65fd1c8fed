/*
 * Fills one `Interaction` step by step and hands it over in `Into`. A cost step swaps the plain
 * object for a costlier kind through `Become`, and later steps write to the new one. A step that
 * is not met clears the accept action, and an empty action is how `Into` knows that there is
 * nothing to wrap. `Into` moves the result out, so each constructor serves for one interaction.
 */
#include "game/world/interaction/interaction_constructor.h"

#include "game/base/base.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/resource.h"
#include "game/world/interaction/instrument.h"
#include "game/world/parts/block.h"

namespace Corvane::Tarnwick {

template <class TInteraction>
TInteraction& InteractionConstructor::Become() {
  auto costly = std::make_unique<TInteraction>();
  costly->isBlocked = result->isBlocked;
  costly->name = std::move(result->name);
  costly->acceptAction = std::move(result->acceptAction);
  result = std::move(costly);
  // The reference points into `result`, so it holds only until the next `Become` or `Into`.
  return static_cast<TInteraction&>(*result);
}

InteractionConstructor& InteractionConstructor::WithName(std::string name) {
  result->name = std::move(name);
  return *this;
}

InteractionConstructor& InteractionConstructor::WithTaskFactory(Action taskFactory) {
  // Without this check, a call made after `WithBlock` would give a blocked object its action back.
  if (!result->isBlocked) result->acceptAction = std::move(taskFactory);
  return *this;
}

InteractionConstructor& InteractionConstructor::WithTaskFactoryWrapper(ActionWrapper wrapper) {
  taskFactoryWrapper = std::move(wrapper);
  return *this;
}

InteractionConstructor& InteractionConstructor::WithBlock(const BlockSlave* block) {
  result->isBlocked = block && block->IsBlocked();
  // `isBlocked` can only be true here when `block` is not null.
  if (result->isBlocked) blockPosition = block->BlockPosition();
  return WithRequirement(!result->isBlocked);
}

InteractionConstructor& InteractionConstructor::WithRequirement(bool isSatisfied) {
  // This only ever clears: a requirement met later does not bring back an action that an earlier
  // one removed.
  if (!isSatisfied) result->acceptAction = nullptr;
  return *this;
}

InteractionConstructor& InteractionConstructor::WithInstrument(const Instrument& instrument) {
  auto& cost = Become<InteractionCraftable>();
  cost.hasCraftableLevel = instrument.HasLevel();
  cost.craftableLevel = instrument.Level();
  cost.craftableCurrentLevel = instrument.CurrentLevel();
  cost.craftableName = instrument.Name();
  // `CanOpen` is also true when no instrument is asked for, while `HasLevel` is false in that
  // case.
  return WithRequirement(instrument.CanOpen()).WithSprite(instrument.GetSprite());
}

InteractionConstructor& InteractionConstructor::WithResource(const Resource* resource, int requiredQuantity) {
  auto& cost = Become<InteractionResource>();
  cost.hasEnoughResources = base.HasUnclaimedResources(resource, requiredQuantity);
  cost.resourcesRequired = requiredQuantity;
  cost.resourceName = resource->ResourceName();
  return WithRequirement(cost.hasEnoughResources).WithSprite(resource->sprite);
}

InteractionConstructor& InteractionConstructor::WithIgnore(bool ignore) {
  // Combined with what is already set, so a later false does not undo an earlier true.
  result->ignore |= ignore;
  return *this;
}

InteractionConstructor& InteractionConstructor::WithButtonText(std::string_view text) {
  result->buttonText = text;
  return *this;
}

InteractionConstructor& InteractionConstructor::WithClickedEvent(ClickedEventHelper* clickedEvent) {
  if (clickedEvent) result->clickAction = [clickedEvent] { clickedEvent->Raise(); };
  return *this;
}

InteractionConstructor& InteractionConstructor::WithSprite(Sprite sprite) {
  result->contentSprite = std::move(sprite);
  return *this;
}

std::unique_ptr<Interaction> InteractionConstructor::Into() {
  // Tested before the block, so a tap that is ignored anyway leaves the camera where it is.
  if (result->ignore) {
    result->isBlocked = false;
  } else if (result->isBlocked) {
    // The camera moves while the answer is being built, so asking a guarded object for its
    // interaction has a visible effect.
    camera.MoveTo(blockPosition);
    result->ignore = true;
  }
  // Wrapping waits until the cost steps are done, since they may clear the action. Wrapping an
  // empty one would give a function that looks usable but throws when the wrapper calls the empty
  // action inside.
  if (taskFactoryWrapper && result->acceptAction)
    result->acceptAction = taskFactoryWrapper(std::move(result->acceptAction));
  return std::move(result);
}

}  // namespace Corvane::Tarnwick
