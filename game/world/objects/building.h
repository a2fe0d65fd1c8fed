#pragma once

#include "game/world/objects/container.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

/// Keeps the containers under it shut until it has been opened by work.
class Building : public AUnlockable<> {
 public:
  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;
  Vec3 InteractionPoint() const { return interactionPoint->Position(); }

  void EnableUnlockUI() { ShowWorkProgress(); }
  /// A second call does nothing.
  void Open();

 private:
  void Awake() override { RefreshBlockees(); }
  void CreateTask() override;
  void RefreshBlockees();
  Coroutine OpenRoutine();

  Ref<Object> interactionPoint;
  Ref<IAnimation> openAnimation;

  FIELDS(Building, (AUnlockable), (interactionPoint), (openAnimation));
};

}  // namespace Corvane::Tarnwick
