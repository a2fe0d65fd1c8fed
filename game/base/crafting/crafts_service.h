#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/foundation/tools/ordered_map.h"
#include "game/saves/craft_state.h"
#include "game/saves/savable.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

class ACraftable;
class AnalyticsEvents;
class Base;
class CraftableLevel;
class CraftList;
class CraftProcess;
class CraftSave;
class CraftSettings;
class DinoIncubator;
class DynamicUI;
class Resource;
class TasksService;

/// Knows the highest crafted level of everything, and runs the one craft under way. Levels only grow. Work
/// is not saved: a craft resumed after packing is worked on from the beginning.
class CraftsService : public Component, public ISavable {
 public:
  void Init(CraftSave& craftSave, const CraftSettings& craftSettings, SignalBus& bus, Base& playerBase,
            TasksService& tasks, DynamicUI& billboards, DinoIncubator& incubator, AnalyticsEvents& events);

  const CraftList& GetCraftList() const;
  const CraftList& DinoCraftList() const;

  /// Null when nothing of it is crafted.
  const CraftableLevel* GetLastCraftedLevel(const ACraftable* craftable) const {
    return craftedLevels.Get(craftable);
  }
  /// Null when all of it is crafted.
  const CraftableLevel* GetNextCraftableLevel(const ACraftable* craftable) const;
  bool IsLevelCrafted(const CraftableLevel* level) const;
  bool IsRequirementNeeded(const CraftableLevel* level) const;
  /// Whether its requirement is crafted and the base holds its recipe. A running craft makes no difference.
  bool IsLevelAvailable(const CraftableLevel* level) const;
  bool IsCraftableComplete(const ACraftable* craftable) const { return !GetNextCraftableLevel(craftable); }
  bool IsAllCrafted(const CraftList& craftList) const;
  /// How many have a next level that is available.
  int GetCountAvailable(const CraftList& craftList) const;
  int GetCountAvailableCrafts() const { return GetCountAvailable(GetCraftList()); }
  int GetCountAvailableDinoCrafts() const { return GetCountAvailable(DinoCraftList()); }

  /// Still true while the listeners hear of its completion.
  bool HasCraftProcess() const { return craftProcess != nullptr; }
  /// Null when none runs.
  const std::shared_ptr<CraftProcess>& GetCraftProcess() const { return craftProcess; }
  /// What the running craft has yet to receive of a resource, loads on their way included.
  int GetOwedQuantity(const Resource* resource) const;

  /// Callers see to it that none runs and that the level is available.
  void StartCraftProcess(const CraftableLevel* level, CraftState state = CraftState::Packing,
                         bool deserialized = false);
  void StartNextCraftProcess(const ACraftable* craftable) {
    StartCraftProcess(GetNextCraftableLevel(craftable));
  }

  void Save() override;

  Event<> CreateProcessEvent;
  Event<const CraftableLevel*> CraftCompleteEvent;

 private:
  void Start() override;
  void LoadCraftedLevels();
  void OnProcessComplete();

  CraftSave* save = nullptr;
  const CraftSettings* settings = nullptr;
  SignalBus* signalBus = nullptr;
  Base* base = nullptr;
  TasksService* tasksService = nullptr;
  DynamicUI* dynamicUI = nullptr;
  DinoIncubator* dinoIncubator = nullptr;
  AnalyticsEvents* analytics = nullptr;

  OrderedMap<const ACraftable*, const CraftableLevel*> craftedLevels;
  std::shared_ptr<CraftProcess> craftProcess;
  Connection completion;
  /// Until then the saved craft is all there is, and must stay in the save.
  bool hasResumed = false;

  FIELDS(CraftsService, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
