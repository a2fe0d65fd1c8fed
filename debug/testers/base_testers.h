#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class CraftableLevel;
class CraftsService;
class Resource;

/// Adds single units to the storages of the base on its object, while they have room.
class BaseDebugger : public Component {
 public:
  void AddWood() { AddOne(wood); }
  void AddSteel() { AddOne(steel); }
  void AddFood() { AddOne(food); }

 private:
  void AddOne(const Resource* resource);

  const Resource* wood = nullptr;
  const Resource* steel = nullptr;
  const Resource* food = nullptr;

  FIELDS(BaseDebugger, (Component), (wood, steel, food), ());
};

/// Takes a craft through its states by hand. A step that does not fit the present state does nothing.
class CraftServiceTester : public Component {
 public:
  void Init(CraftsService& service) { crafts = &service; }

  void StartCraft();
  void AddResource();
  void AddWork();

 private:
  const CraftableLevel* levelToCraft = nullptr;
  CraftsService* crafts = nullptr;

  FIELDS(CraftServiceTester, (Component), (levelToCraft), ());
};

}  // namespace Corvane::Tarnwick
