#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/inject/hooks.h"
#include "game/pawns/tasks/task.h"

namespace Corvane::Tarnwick {

class Base;
class Building;
class ChickenFarmSettings;
class CraftsService;
class DinoFlock;
class DinoHunted;
class Expedition;
class KeyResourceContainer;
class LockedShelf;
class MetaContainer;
class Obstacle;
class Pile;
class Storage;
class World;

/// The one list of work that idle pawns choose from: highest priority first, and among equals the oldest.
/// A task is gone at the end of the frame in which it completes. Tasks are not saved.
class TasksService : public ILateTickable {
 public:
  void Init(const CommandsService& commandsService, World& gameWorld, CraftsService& crafts, Base& playerBase,
            const ChickenFarmSettings& chickenFarmSettings);
  void LateTick() override;

  void CreateStorageDeliveryTask(Storage& storage);
  /// For the craft that is running.
  void CreateCraftTask();
  void CreatePileScavengeTask(Pile& pile);
  void CreateUnlockShelfTask(LockedShelf& shelf);
  void CreateOpenBuildingTask(Building& building);
  void CreateOpenObstacleTask(Obstacle& obstacle);
  void CreatePickupKeyTask(KeyResourceContainer& container);
  void CreatePickupMetaItemTask(MetaContainer& item);
  void CreateHuntDinoTask(DinoHunted& dino);
  void CreateHuntDinoFlockTask(DinoFlock& flock);
  void CreateHarvestDinoTask(DinoFlock& flock);
  void CreateExpeditionTask(Expedition& expedition);

  void AddTask(std::unique_ptr<ITask> task);
  /// Drops the task at once, finished or not.
  void CompleteTask(const ITask& task);
  const std::vector<std::unique_ptr<ITask>>& TasksList() const { return tasks; }

  Event<const ITask&> TaskCompletedEvent;

 private:
  void RestoreOrder();

  const CommandsService* commands = nullptr;
  World* world = nullptr;
  CraftsService* craftsService = nullptr;
  Base* base = nullptr;
  const ChickenFarmSettings* farmSettings = nullptr;
  std::vector<std::unique_ptr<ITask>> tasks;
};

}  // namespace Corvane::Tarnwick
