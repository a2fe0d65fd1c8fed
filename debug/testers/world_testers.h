#pragma once

#include "game/world/parts/resource_container.h"

namespace Corvane::Tarnwick {

class DynamicUI;
class Pile;
class TasksService;
class UnlockBehaviour;

class DemoCommandsTester : public Component {
 public:
  void Init(TasksService& service) { tasks = &service; }

  void ScavengePile1() { Scavenge(*pile1); }
  void ScavengePile2() { Scavenge(*pile2); }
  void ScavengePile3() { Scavenge(*pile3); }

 private:
  void Scavenge(Pile& pile);

  Ref<Pile> pile1;
  Ref<Pile> pile2;
  Ref<Pile> pile3;
  TasksService* tasks = nullptr;

  FIELDS(DemoCommandsTester, (Component), (pile1, pile2, pile3), ());
};

/// Pokes one entry of a container: the one at `id`, or the nearest to that.
class ResourceContainerTest : public Component {
 public:
  void CountAvailable();
  void Claim() { container->Claim(Entry().GetResource(), amount); }
  void Loan() { container->Loan(Entry().GetResource(), amount); }
  void Print();

  void Validate() const override;

 private:
  const ResourceContainer::ContainerEntry& Entry() const;

  Ref<ResourceContainer> container;
  int id = 0;
  int amount = 1;

  FIELDS(ResourceContainerTest, (Component), (container), (id, amount));
};

/// Shows the billboards of a job and of a container, and moves them along by hand.
class TestUI : public Component {
 public:
  void CreateLootBillboard();
  void CreateUnpackBillboard();
  void AddLootWork();
  void UnpackFirstResource() { UnpackOne(0); }
  void UnpackSecondResource() { UnpackOne(1); }

 private:
  void UnpackOne(size_t index);

  Ref<DynamicUI> dynamicUI;
  Ref<ResourceContainer> resourceContainer;
  Ref<UnlockBehaviour> unlockBehaviour;
  float work = 1;

  FIELDS(TestUI, (Component), (dynamicUI, resourceContainer, unlockBehaviour), (work));
};

}  // namespace Corvane::Tarnwick
