#pragma once

#include "game/world/interaction/instrument.h"
#include "game/world/objects/world_object.h"
#include "game/world/parts/resource_container.h"
#include "game/world/parts/unlock_behaviour.h"

namespace Corvane::Tarnwick {

class DynamicUI;
class HideMaster;

/// A world object that holds resources.
class AContainer : public AWorldObject {
 public:
  void Init();

  ResourceContainer& GetContainer() const { return *container; }

 private:
  Ref<ResourceContainer> container;

  FIELDS(AContainer, (AWorldObject), (), ());
};

/// A world object that is opened by work, perhaps with a tool or a dinosaur.
template <class TBase = AWorldObject>
class AUnlockable : public AClickable<TBase> {
 public:
  void Init(CraftsService& crafts, DynamicUI& ui) {
    instrument.Init(crafts);
    dynamicUI = &ui;
    unlock = this->Owner().template Get<UnlockBehaviour>();
  }

  bool IsOpen() const { return unlock->IsOpen(); }
  WorkReceiver& UnlockWork() const { return unlock->Work(); }
  const Instrument& GetInstrument() const { return instrument; }

 protected:
  /// Puts a progress bar over the object, the first time only.
  void ShowWorkProgress();

  Instrument instrument;
  DynamicUI* dynamicUI = nullptr;
  Ref<UnlockBehaviour> unlock;

 private:
  bool isProgressShown = false;

  FIELDS(AUnlockable, (AClickable<TBase>), (), (instrument));
};

/// A container that is opened by work. It may stand in a building, or lie hidden.
class AClickableContainer : public AUnlockable<AContainer>, public IBuildingBlocked {
 public:
  void Init();

  std::unique_ptr<Interaction> GetInteraction() override;
  bool IsHidden() const;
  bool IsBlockedByBuilding() const { return isBlockedByBuilding; }
  void SetBlockedByBuilding(bool value) override { isBlockedByBuilding = value; }

 private:
  Ref<HideMaster> hide;
  bool isBlockedByBuilding = false;

  FIELDS(AClickableContainer, (AUnlockable), (), ());
};

}  // namespace Corvane::Tarnwick
