/*
 * Holds the highest crafted level of each craftable and runs one CraftProcess at a time. Init
 * reads the levels from the save, and Start takes up the saved craft. StartCraftProcess builds the
 * process and hands it to the incubator or to the pawns' tasks; its CompleteEvent then leads to
 * OnProcessComplete, which records the level, tells the listeners and lets the process go. Save
 * writes the levels and the craft back for the next Init and Start.
 */
#include "game/base/crafting/crafts_service.h"

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "game/analytics/analytics_events.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/dino_incubator.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/signals.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/craft_save.h"
#include "game/ui/billboards/dynamic_ui.h"

namespace Corvane::Tarnwick {

void CraftsService::Init(CraftSave& craftSave, const CraftSettings& craftSettings, SignalBus& bus,
                         Base& playerBase, TasksService& tasks, DynamicUI& billboards,
                         DinoIncubator& incubator, AnalyticsEvents& events) {
  save = &craftSave;
  settings = &craftSettings;
  signalBus = &bus;
  base = &playerBase;
  tasksService = &tasks;
  dynamicUI = &billboards;
  dinoIncubator = &incubator;
  analytics = &events;
  LoadCraftedLevels();
}

void CraftsService::LoadCraftedLevels() {
  for (const auto& [craftable, level] : save->craftedLevels) {
    const int highest = static_cast<int>(craftable->Levels().size()) - 1;
    // With three levels the highest index is 2: a saved 5 is logged and taken as 2, while a saved
    // -1 is logged and left out, so nothing of that craftable counts as crafted.
    if (level < 0 || level > highest)
      Log::Error("{} has no level {}, which the save names", craftable->Name(), level);
    if (level >= 0) craftedLevels[craftable] = craftable->GetLevel(std::min(level, highest));
  }
}

void CraftsService::Start() {
  // Set ahead of the early returns, so that Save also rewrites the saved craft when there was none
  // to resume or it was dropped.
  hasResumed = true;
  const CraftSave::CraftProcessData& saved = save->craftProcess;
  if (!saved.hasCraftProcess) return;
  if (IsLevelCrafted(saved.craftableLevel)) {
    Log::Error("The saved craft of {} is dropped: it is crafted already",
               saved.craftableLevel->Craftable()->Name());
    return;
  }
  const bool isPacking = saved.state == CraftState::Packing;
  StartCraftProcess(saved.craftableLevel, isPacking ? CraftState::Packing : CraftState::Crafting,
                    /*deserialized=*/true);
}

const CraftList& CraftsService::GetCraftList() const { return *settings->mainCraftList; }

const CraftList& CraftsService::DinoCraftList() const { return *settings->dinoCraftList; }

const CraftableLevel* CraftsService::GetNextCraftableLevel(const ACraftable* craftable) const {
  const CraftableLevel* last = GetLastCraftedLevel(craftable);
  // Indices start at 0. Of three levels, with index 2 crafted, next is 3 and the result is null.
  const int next = last ? last->LevelIndex() + 1 : 0;
  return next < std::ssize(craftable->Levels()) ? craftable->GetLevel(next) : nullptr;
}

bool CraftsService::IsLevelCrafted(const CraftableLevel* level) const {
  const CraftableLevel* last = GetLastCraftedLevel(level->Craftable());
  // A higher level implies the lower ones: with index 2 crafted, 0 and 1 count as crafted too.
  return last && last->LevelIndex() >= level->LevelIndex();
}

bool CraftsService::IsRequirementNeeded(const CraftableLevel* level) const {
  const CraftableLevel* requirement = level->GetCraftRecipe().requirement;
  return requirement && !IsLevelCrafted(requirement);
}

bool CraftsService::IsLevelAvailable(const CraftableLevel* level) const {
  const auto isHeld = [&](const CraftRecipe::Entry& entry) {
    return entry.quantity <= base->GetResourcesQuantity(entry.resource);
  };
  // A recipe without resources passes, as all_of holds for an empty range.
  return !IsRequirementNeeded(level) && std::ranges::all_of(level->GetCraftRecipe().resources, isHeld);
}

bool CraftsService::IsAllCrafted(const CraftList& craftList) const {
  return std::ranges::all_of(craftList.list,
                             [&](const ACraftable* craftable) { return IsCraftableComplete(craftable); });
}

int CraftsService::GetCountAvailable(const CraftList& craftList) const {
  return static_cast<int>(std::ranges::count_if(craftList.list, [&](const ACraftable* craftable) {
    const CraftableLevel* next = GetNextCraftableLevel(craftable);
    return next && IsLevelAvailable(next);
  }));
}

int CraftsService::GetOwedQuantity(const Resource* resource) const {
  const CraftProcess::RepositoryEntry* entry = craftProcess ? craftProcess->FindEntry(resource) : nullptr;
  // With 10 requested, 4 delivered and 3 claimed this is 6, not 3.
  return entry ? entry->DeliveryLeftQuantity() : 0;
}

void CraftsService::StartCraftProcess(const CraftableLevel* level, CraftState state, bool deserialized) {
  craftProcess = std::make_shared<CraftProcess>(level, base->GetCraftPosition(level->Craftable()), state);
  // Put back before the billboard, the subscription and the task exist, so that they meet the
  // process with its restored amounts. Past packing, the process begins with everything delivered.
  if (deserialized && state == CraftState::Packing) craftProcess->AddResources(save->craftProcess.resources);
  dynamicUI->CreateCraftProcess(*craftProcess);
  // Subscribed before the work is handed out, so that no completion goes unheard.
  completion = craftProcess->CompleteEvent.Subscribe(this, &CraftsService::OnProcessComplete);
  CreateProcessEvent.Raise();

  if (dynamic_cast<const ACommonCraftableDino*>(level->Craftable())) {
    dinoIncubator->StartIncubation(craftProcess);
  } else {
    tasksService->CreateCraftTask();
  }
}

void CraftsService::OnProcessComplete() {
  completion.Disconnect();
  const CraftableLevel* level = craftProcess->GetCraftableLevel();
  // Recorded before the listeners are told, so that those who ask for the last crafted level get
  // this one.
  craftedLevels[level->Craftable()] = level;

  // A listener that fails must not keep the finished craft in the way of the next.
  Log::Guard([&] {
    analytics->SendObjectAcquiredWithZoneTracking(level->Craftable(), level->LevelIndex() + 1);
    CraftCompleteEvent.Raise(level);
    signalBus->Fire(CraftCompleted{level});
  });
  // Until here the process counts as running, so a listener must not start the next craft.
  craftProcess.reset();
}

void CraftsService::Save() {
  save->craftedLevels.clear();
  for (const auto& [craftable, level] : craftedLevels) {
    save->craftedLevels.push_back(CraftSave::CraftLevel::Of(*level));
  }

  if (!hasResumed) return;
  CraftSave::CraftProcessData& saved = save->craftProcess;
  // Clears what an earlier Save left, so that amounts of a former craft do not linger.
  saved = {};
  if (!craftProcess || craftProcess->State() == CraftState::Completed) return;
  saved.hasCraftProcess = true;
  saved.craftableLevel = craftProcess->GetCraftableLevel();
  saved.state = craftProcess->State();
  if (saved.state != CraftState::Packing) return;
  // Claims are not saved: with 10 requested, 4 delivered and 3 on their way, 4 are stored and 6
  // are owed after loading.
  for (const auto& entry : craftProcess->Repository())
    saved.resources[entry.resource] = entry.deliveredQuantity;
}

}  // namespace Corvane::Tarnwick
