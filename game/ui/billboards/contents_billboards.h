#pragma once

#include "game/ui/billboards/billboard.h"

namespace Corvane::Tarnwick {

class Base;
class ChickenFarmSettings;
class ChickenFarmStorage;
class Expedition;
class ExpeditionSettings;
class KeyedSource;
class Resource;
class ResourceContainer;
class ResourceList;

/// What lies in some place, counted every frame. A resource of which there is none has no row on show, and
/// with no rows there is no card.
class AContentsBillboard : public ABillboard {
 protected:
  void Watch(const Resource& resource);
  virtual int CountOf(const Resource* resource) const = 0;
  virtual bool IsFinished() const { return false; }

 private:
  void LateUpdate() override;

  Ref<ResourceList> resources;

  FIELDS(AContentsBillboard, (ABillboard), (resources), ());
};

/// The loot left on an opened shelf. It closes when there is none.
class ResourceContainerBillboard : public AContentsBillboard {
 public:
  void Initialize(ResourceContainer& shownContainer);

 private:
  int CountOf(const Resource* resource) const override;
  bool IsFinished() const override;

  Ref<ResourceContainer> container;

  FIELDS(ResourceContainerBillboard, (AContentsBillboard), (), ());
};

class AirdropBillboard : public AContentsBillboard {
 public:
  void Initialize(const Base& base, const KeyedSource& shownCrate);

 private:
  int CountOf(const Resource* resource) const override;

  const KeyedSource* crate = nullptr;

  FIELDS(AirdropBillboard, (AContentsBillboard), (), ());
};

class ExpeditionBillboard : public AContentsBillboard {
 public:
  void Initialize(const ExpeditionSettings& settings, Expedition& shownExpedition);

 private:
  int CountOf(const Resource* resource) const override;

  Ref<Expedition> expedition;

  FIELDS(ExpeditionBillboard, (AContentsBillboard), (), ());
};

/// The produce that waits at the farm. It closes when a change leaves none.
class ChickenFarmBillboard : public AContentsBillboard {
 public:
  void Initialize(const ChickenFarmSettings& settings, const ChickenFarmStorage& storage);

 private:
  int CountOf(const Resource* resource) const override;

  const ChickenFarmStorage* farmStorage = nullptr;

  FIELDS(ChickenFarmBillboard, (AContentsBillboard), (), ());
};

}  // namespace Corvane::Tarnwick
