/*
 * Keeps the shared task list sorted while tasks come and go. Init must run before any Create
 * method, since those build tasks from the pointers it stores. AddTask puts a task in its place at
 * once; LateTick removes the finished ones and sorts the rest again, because urgency can change
 * without a call to this class.
 */
#include "game/pawns/tasks/tasks_service.h"

#include <algorithm>

#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/pawns/tasks/camp_tasks.h"
#include "game/pawns/tasks/city_tasks.h"

namespace Corvane::Tarnwick {

void TasksService::Init(const CommandsService& commandsService, World& gameWorld, CraftsService& crafts,
                        Base& playerBase, const ChickenFarmSettings& chickenFarmSettings) {
  commands = &commandsService;
  world = &gameWorld;
  craftsService = &crafts;
  base = &playerBase;
  farmSettings = &chickenFarmSettings;
  // Comes last because it needs the commands pointer. This task is never done, so a second Init
  // would add another.
  AddTask(std::make_unique<CarryHomeTask>(*commands, *this));
}

void TasksService::LateTick() {
  for (const auto& task : tasks) {
    task->CheckCompleted();
    // Raised while the task is still in the list, so the reference that handlers get is alive. The
    // erase below destroys it.
    if (task->State() == TaskState::Completed) TaskCompletedEvent.Raise(*task);
  }
  std::erase_if(tasks, [](const auto& task) { return task->State() == TaskState::Completed; });
  RestoreOrder();
}

// An insertion sort: it keeps equals as they are, allocates nothing, and takes one pass when nothing changed.
void TasksService::RestoreOrder() {
  for (size_t next = 1; next < tasks.size(); ++next) {
    // Stopping at equals keeps the older first. Urgencies -30, A at -5, B at -5 become A, -30, B
    // and then A, B, -30, since B does not pass A.
    for (size_t i = next; i > 0 && tasks[i - 1]->CompareTo(*tasks[i]) < 0; --i)
      std::swap(tasks[i - 1], tasks[i]);
  }
}

void TasksService::AddTask(std::unique_ptr<ITask> task) {
  // The place is before the first strictly lower task, and so behind all equals. With type
  // priorities 10, 4, 0, 0 a new 2 lands right after the 4; with nothing lower it goes to the end.
  const auto firstLower =
      std::ranges::find_if(tasks, [&](const auto& each) { return each->CompareTo(*task) < 0; });
  tasks.insert(firstLower, std::move(task));
}

void TasksService::CompleteTask(const ITask& task) {
  // Matched by address, so a task that is not in the list changes nothing. No completion event is
  // raised.
  std::erase_if(tasks, [address = &task](const auto& each) { return each.get() == address; });
}

void TasksService::CreateStorageDeliveryTask(Storage& storage) {
  if (storage.GetResource() == farmSettings->resource) {
    AddTask(std::make_unique<FoodStorageDeliveryTask>(*commands, storage, *world, *base));
  } else {
    AddTask(std::make_unique<StorageDeliveryTask>(*commands, storage, *world, *base));
  }
}

void TasksService::CreateCraftTask() {
  AddTask(std::make_unique<CraftTask>(*commands, craftsService->GetCraftProcess(), *base));
}

void TasksService::CreateExpeditionTask(Expedition& expedition) {
  AddTask(std::make_unique<ExpeditionTask>(*commands, expedition));
}

void TasksService::CreatePileScavengeTask(Pile& pile) {
  AddTask(std::make_unique<PileScavengeTask>(*commands, pile, *base));
}

void TasksService::CreateUnlockShelfTask(LockedShelf& shelf) {
  AddTask(std::make_unique<UnlockShelfTask>(*commands, shelf, *base));
}

void TasksService::CreateOpenBuildingTask(Building& building) {
  AddTask(std::make_unique<OpenBuildingTask>(*commands, building, *base));
}

void TasksService::CreateOpenObstacleTask(Obstacle& obstacle) {
  AddTask(std::make_unique<OpenObstacleTask>(*commands, obstacle, *base));
}

void TasksService::CreatePickupKeyTask(KeyResourceContainer& container) {
  AddTask(std::make_unique<PickupKeyTask>(*commands, container, *base));
}

void TasksService::CreatePickupMetaItemTask(MetaContainer& item) {
  AddTask(std::make_unique<PickupMetaItem>(*commands, item, *base));
}

void TasksService::CreateHuntDinoTask(DinoHunted& dino) {
  AddTask(std::make_unique<HuntDinoTask>(*commands, dino, *base));
}

void TasksService::CreateHuntDinoFlockTask(DinoFlock& flock) {
  AddTask(std::make_unique<HuntDinoFlockTask>(*commands, flock, *base));
}

void TasksService::CreateHarvestDinoTask(DinoFlock& flock) {
  AddTask(std::make_unique<HarvestDinoTask>(*commands, flock, *base));
}

}  // namespace Corvane::Tarnwick
