#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class Base;
class CraftProcess;
class CraftSettings;
class ResourcesCollection;

/// Runs a dinosaur's craft without pawns. It takes one egg, and nothing else, in the same step that ends the
/// packing, so a craft that is resumed takes no second one.
class DinoIncubator : public Component {
 public:
  void Init(const CraftSettings& settings, Base& playerBase, const ResourcesCollection& collection);

  void StartIncubation(std::shared_ptr<CraftProcess> process);
  bool IsIncubating() const { return incubation.IsRunning(); }

 private:
  void Pack(CraftProcess& process);
  Coroutine Incubate(std::shared_ptr<CraftProcess> process);

  const CraftSettings* craftSettings = nullptr;
  Base* base = nullptr;
  const ResourcesCollection* resourcesCollection = nullptr;
  RoutineHandle incubation;

  FIELDS(DinoIncubator, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
