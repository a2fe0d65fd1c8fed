#pragma once

#include <memory>

#include "engine/core/math.h"
#include "game/world/interaction/clickable.h"

namespace Corvane::Tarnwick {

class Base;
class BlockSlave;
class Instrument;
class LevelCamera;
class Resource;

/// Builds one interaction, step by step. A cost makes it another kind of interaction, which keeps only the
/// name, the accept action and whether it is blocked: the other steps come after that one.
class InteractionConstructor {
 public:
  using Action = std::function<void()>;
  using ActionWrapper = std::function<Action(Action)>;

  InteractionConstructor(LevelCamera& camera, const Base& base) : camera(camera), base(base) {}

  InteractionConstructor& WithName(std::string name);
  InteractionConstructor& WithTaskFactory(Action taskFactory);
  InteractionConstructor& WithTaskFactoryWrapper(ActionWrapper wrapper);
  /// These four take the accept action away when they are not met. `block` may be null.
  InteractionConstructor& WithBlock(const BlockSlave* block);
  InteractionConstructor& WithRequirement(bool isSatisfied);
  InteractionConstructor& WithInstrument(const Instrument& instrument);
  InteractionConstructor& WithResource(const Resource* resource, int requiredQuantity);

  InteractionConstructor& WithIgnore(bool ignore);
  InteractionConstructor& WithButtonText(std::string_view text);
  /// `clickedEvent` may be null; otherwise it must outlast the tap.
  InteractionConstructor& WithClickedEvent(ClickedEventHelper* clickedEvent);
  InteractionConstructor& WithSprite(Sprite sprite);

  /// The last step. A blocked interaction sends the camera to what blocks it, and is then ignored.
  std::unique_ptr<Interaction> Into();

 private:
  template <class TInteraction>
  TInteraction& Become();

  LevelCamera& camera;
  const Base& base;
  std::unique_ptr<Interaction> result = std::make_unique<Interaction>();
  Vec3 blockPosition{0};
  ActionWrapper taskFactoryWrapper;
};

}  // namespace Corvane::Tarnwick
