#pragma once

#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"
#include "game/world/interaction/instrument.h"
#include "game/world/objects/world_object.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;
class HideMaster;

/// Holds one unit of a special resource. Until the loan is applied nothing is saved, so a restart while it
/// is carried puts it back.
class KeyResourceContainer : public AClickable<>, public IBuildingBlocked {
 public:
  void Init(EnvironmentSave& save, CraftsService& crafts);

  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;
  void SetBlockedByBuilding(bool value) override { isBlockedByBuilding = value; }

  const Resource* GetResource() const { return resource; }
  const Instrument& GetInstrument() const { return instrument; }
  bool Available() const { return GetColor() == OutlineColor::White; }
  bool IsHidden() const;
  /// Whether it has been picked up for good.
  bool IsOpen() const { return isPickedUp.Value(); }
  bool IsFree() const { return isFree; }
  bool IsLoaned() const { return isLoaned; }

  Promise<Resource> Claim();
  void Loan(const Promise<Resource>& claim);
  void ApplyLoan(const Promise<Resource>& claim);
  /// Puts back a unit that was claimed or loaned and never arrived.
  void Release();

  const Event<>& ClickEvent = ClickedEvent;

 private:
  void CreateTask() override;

  UniqueID id;
  Instrument instrument;
  const Resource* resource = nullptr;

  Ref<HideMaster> hide;
  IdBoolCached isPickedUp;
  bool isFree = true;
  bool isLoaned = false;
  bool isBlockedByBuilding = false;

  FIELDS(KeyResourceContainer, (AClickable), (resource), (id, instrument));
};

/// Its unit is carried to the dino stall.
class DinoEggContainer : public KeyResourceContainer {
  FIELDS(DinoEggContainer, (KeyResourceContainer), (), ());
};

/// Its unit is carried to the radio tower.
class RadioTowerPart : public KeyResourceContainer {
  FIELDS(RadioTowerPart, (KeyResourceContainer), (), ());
};

}  // namespace Corvane::Tarnwick
