/*
 * Defines craftables as classes over CraftableWithLevels, using either the plain CraftableLevel or
 * a level type of their own. The craftable classes add no fields; whatever number a level brings,
 * such as a capacity or a chicken count, sits in its level type. A level type that overrides
 * Validate runs CraftableLevel's checks first and then its own.
 */
#pragma once

#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

/// A craftable whose levels are nothing but their recipes.
using ACraftableSample = CraftableWithLevels<CraftableLevel>;

// ACraftableSample is just an alias, so deriving from it is what gives the stall a type distinct
// from the tower, the panel and the scrap, which share the same level type.
class CraftableDinoStall : public ACraftableSample {
  FIELDS(CraftableDinoStall, (ACraftableSample), (), ());
};

class CraftableRadioTower : public ACraftableSample {
  FIELDS(CraftableRadioTower, (ACraftableSample), (), ());
};

class CraftableSolarPanel : public ACraftableSample {
  FIELDS(CraftableSolarPanel, (ACraftableSample), (), ());
};

class CraftableScrap : public ACraftableSample {
  FIELDS(CraftableScrap, (ACraftableSample), (), ());
};

class CraftableBedsLevel : public CraftableLevel {
 public:
  /// In pawns.
  int capacity = 0;

  FIELDS(CraftableBedsLevel, (CraftableLevel), (capacity), ());
};

class CraftableBeds : public CraftableWithLevels<CraftableBedsLevel> {
  FIELDS(CraftableBeds, (CraftableWithLevels), (), ());
};

class CraftableChickenFarmLevel : public CraftableLevel {
 public:
  void Validate() const override {
    // The override replaces the inherited one, so without this call CraftableLevel's own checks
    // would be skipped.
    CraftableLevel::Validate();
    CheckField(chickenQuantity > 0, "chickenQuantity", "must be above 0");
    // Together with the check above, this keeps the food at 1 or more: 4 chickens with 4 food
    // pass, 4 chickens with 3 fail.
    CheckField(maxFoodQuantity >= chickenQuantity, "maxFoodQuantity", "must give each chicken at least 1");
  }

  /// Both are per batch.
  int maxFoodQuantity = 0;
  int chickenQuantity = 0;

  FIELDS(CraftableChickenFarmLevel, (CraftableLevel), (maxFoodQuantity, chickenQuantity), ());
};

class CraftableChickenFarm : public CraftableWithLevels<CraftableChickenFarmLevel> {
  FIELDS(CraftableChickenFarm, (CraftableWithLevels), (), ());
};

class CraftableGymLevel : public CraftableLevel {
 public:
  /// The highest level index to which a pawn stat may be raised.
  int maxLevelIndex = 0;

  FIELDS(CraftableGymLevel, (CraftableLevel), (maxLevelIndex), ());
};

class CraftableGym : public CraftableWithLevels<CraftableGymLevel> {
  FIELDS(CraftableGym, (CraftableWithLevels), (), ());
};

class CraftableStorageLevel : public CraftableLevel {
 public:
  void Validate() const override {
    CraftableLevel::Validate();
    // The default of 0 fails here, so a storage level has to be given a capacity.
    CheckField(capacity > 0, "capacity", "must be above 0");
  }

  int capacity = 0;

  FIELDS(CraftableStorageLevel, (CraftableLevel), (capacity), ());
};

class CraftableStorage : public CraftableWithLevels<CraftableStorageLevel> {
  FIELDS(CraftableStorage, (CraftableWithLevels), (), ());
};

// Adds nothing to CraftableLevel but a type of its own, which tells workbench levels from those of
// other craftables.
class CraftableWorkbenchLevel : public CraftableLevel {
  FIELDS(CraftableWorkbenchLevel, (CraftableLevel), (), ());
};

class CraftableWorkbench : public CraftableWithLevels<CraftableWorkbenchLevel> {
  FIELDS(CraftableWorkbench, (CraftableWithLevels), (), ());
};

}  // namespace Corvane::Tarnwick
