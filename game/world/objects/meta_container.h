#pragma once

#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"
#include "game/world/objects/world_object.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;

/// Holds one meta item. Accepting a tap creates a task, which no pawn takes up yet, and changes nothing here.
class MetaContainer : public AClickable<>, public IBuildingBlocked {
 public:
  void Init(EnvironmentSave& save);

  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;
  void SetBlockedByBuilding(bool value) override { isBlockedByBuilding = value; }
  bool IsOpen() const { return isPickedUp.Value(); }

  Promise<Resource> Claim() const { return {resource, 1}; }
  void Loan(const Promise<Resource>& claim);
  void ApplyLoan(const Promise<Resource>& claim);

  bool isDelivering = false;

 private:
  void CreateTask() override;

  UniqueID id;
  const Resource* resource = nullptr;

  IdBoolCached isPickedUp;
  bool isBlockedByBuilding = false;

  FIELDS(MetaContainer, (AClickable), (resource), (id));
};

}  // namespace Corvane::Tarnwick
