/*
 * Saves which craftables have been made, at what level, and the craft that is running. Settings
 * objects are written as IDs and looked up again on load, so Init must come before loading or
 * building the first save. A bad level entry or a bad process costs only itself, while a missing
 * list of levels fails the load.
 */
#include "game/saves/craft_save.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {
namespace {

using ResourceEntry = CraftSaveData::CraftProcessData::ResourceEntry;

CraftSaveData::CraftLevel WriteLevel(const CraftSave::CraftLevel& crafted) {
  return {crafted.craftable->ID(), crafted.level};
}

}  // namespace

void CraftSave::Init(const CraftSettings& craftSettings, const ResourcesCollection& collection) {
  settings = &craftSettings;
  resources = &collection;
}

CraftSaveData CraftSave::PrepareInitialSave() const {
  CraftSaveData data;
  // Makes the list present even when it stays empty, because Deserialize throws when it is absent.
  data.craftedLevels.emplace();
  for (const CraftableLevel* level : settings->startCraftedLevel) {
    data.craftedLevels->push_back(WriteLevel(CraftLevel::Of(*level)));
  }
  return data;
}

CraftSaveData CraftSave::Serialize() const {
  CraftSaveData data;
  data.craftedLevels.emplace();
  for (const CraftLevel& crafted : craftedLevels) data.craftedLevels->push_back(WriteLevel(crafted));
  // The level pointer is followed only behind this flag; a default process need not have one.
  if (craftProcess.hasCraftProcess) {
    data.processData = {.hasCraftProcess = true,
                        .craftableLevel = WriteLevel(CraftLevel::Of(*craftProcess.craftableLevel)),
                        .state = craftProcess.state,
                        .resources = WriteAmounts<ResourceEntry>(craftProcess.resources)};
  }
  return data;
}

void CraftSave::Deserialize(const CraftSaveData& data, UtcTime) {
  // Checked before anything is cleared, so a throw here leaves the current state as it was.
  if (!data.craftedLevels) throw std::invalid_argument("There are no craftedLevels");
  craftedLevels.clear();
  for (const auto& [id, level] : *data.craftedLevels) {
    if (const ACraftable* craftable = settings->GetCraftableByID(id.value_or(""))) {
      craftedLevels.push_back({craftable, level});
    } else {
      Log::Error("Unable to match ID and Craftable, entry is skipped");
    }
  }

  // Reset first, so a process that fails to load leaves none behind. The catch keeps that failure
  // from undoing the levels read above.
  craftProcess = {};
  try {
    if (data.processData.hasCraftProcess) craftProcess = ReadProcess(data.processData);
  } catch (const std::exception& problem) {
    Log::Error("{}, craft process entry deleted", problem.what());
  }
}

CraftSave::CraftProcessData CraftSave::ReadProcess(const CraftSaveData::CraftProcessData& data) const {
  const ACraftable* craftable = settings->GetCraftableByID(data.craftableLevel.id.value_or(""));
  if (!craftable) throw std::invalid_argument("Unable to match ID and Craftable");
  // Absent resources are read as empty amounts, not as an error.
  return {.hasCraftProcess = true,
          .craftableLevel = craftable->GetLevel(data.craftableLevel.level),
          .state = data.state,
          .resources = data.resources ? ReadAmounts(*resources, *data.resources) : ResourceAmounts()};
}

}  // namespace Corvane::Tarnwick
