#pragma once

#include "game/world/objects/container.h"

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

  Ref<Object> interactionPoint;

  FIELDS(Building, (AUnlockable), (interactionPoint), ());
};

}  // namespace Corvane::Tarnwick
