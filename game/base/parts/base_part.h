#pragma once

#include "engine/scene/object.h"
#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

class CraftsService;
class Flourish;
class UpgradableModel;

/// The place where a craftable of its own is built.
class ICraftPlace {
 public:
  virtual ~ICraftPlace() = default;
  virtual const ACraftable* Craftable() const = 0;
  /// Where pawns stand to work on it.
  virtual Vec3 Position() const = 0;
};

/// A part of the base that shows the crafted level of its craftable. The level is asked of the
/// `CraftsService` each time, so the answer is right whoever starts, or hears of a craft, first.
class ABasePart : public Component, public ICraftPlace {
 public:
  void Init(CraftsService& service) { craftsService = &service; }
  void Validate() const override;

  Vec3 Position() const override { return craftInteractivePoint->Position(); }
  bool IsCrafted() const { return CraftedLevel() != nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;

  /// After a new level's model has been shown. Levels that the game starts with do not count.
  virtual void OnUpgrade() {}
  /// Tells the listeners of the crafted level, if there is one.
  virtual void InvokeLevelCrafted() = 0;

  const CraftableLevel* CraftedLevel() const;

  Ref<UpgradableModel> upgradableModel;
  Ref<Flourish> flourish;
  CraftsService* craftsService = nullptr;

 private:
  void OnCraftComplete(const CraftableLevel* level);
  void ShowCraftedLevel();

  Ref<Object> craftInteractivePoint;

  FIELDS(ABasePart, (Component), (upgradableModel, craftInteractivePoint, flourish), ());
};

/// An `ABasePart` that knows the types of its craftable and of that one's levels.
template <class TCraftable>
class AGenericBasePart : public ABasePart {
 public:
  using Level = typename TCraftable::LevelType;

  const ACraftable* Craftable() const override { return craftable; }
  const TCraftable* ConcreteCraftable() const { return craftable; }
  /// Null while nothing is crafted.
  const Level* LastCraftedLevel() const { return craftable->OwnLevel(CraftedLevel()); }

  Event<const Level*> LevelCraftedEvent;

 protected:
  void InvokeLevelCrafted() final {
    if (const Level* level = LastCraftedLevel()) LevelCraftedEvent.Raise(level);
  }

 private:
  const TCraftable* craftable = nullptr;

  FIELDS(AGenericBasePart, (ABasePart), (craftable), ());
};

}  // namespace Corvane::Tarnwick
