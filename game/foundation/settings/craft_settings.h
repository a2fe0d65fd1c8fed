#pragma once

#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

/// The craftables of one craft window, which shows the last one first.
class CraftList : public Asset {
 public:
  /// Null when there is none.
  const ACraftable* GetCraftableByID(std::string_view id) const { return FindByID(list, id); }

  std::vector<const ACraftable*> list;

  FIELDS(CraftList, (Asset), (list), ());
};

class CraftSettings : public Asset {
 public:
  /// Null when neither list has it.
  const ACraftable* GetCraftableByID(std::string_view id) const;

  void Validate() const override;

  const CraftList* mainCraftList = nullptr;
  const CraftList* dinoCraftList = nullptr;
  /// What a new game has crafted already: at most one level of each craftable.
  std::vector<const CraftableLevel*> startCraftedLevel;
  /// Seconds between two steps of an incubation. Each adds `dinoIncubationInterval / dinoIncubationSpeed`.
  float dinoIncubationInterval = 0.1f;
  float dinoIncubationSpeed = 1;

  FIELDS(CraftSettings, (Asset), (mainCraftList, dinoCraftList),
         (startCraftedLevel, dinoIncubationInterval, dinoIncubationSpeed));
};

}  // namespace Corvane::Tarnwick
