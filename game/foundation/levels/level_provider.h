/*
 * Keeps the current level number and the level built from it in step. `LevelProvider` stores the
 * number and asks its `ILevelBuilder` for the level, which `TemplateLevelBuilder` looks up in
 * `LevelsOrder`. `Init` must come first, then `Initialize`; until then `CurrentLevel` has number 0
 * and a null config.
 */
#pragma once

#include "engine/inject/hooks.h"
#include "framework/core/utils/preference_stored_value.h"
#include "game/foundation/levels/level_configs.h"

namespace Corvane::Tarnwick {

class ILevelBuilder {
 public:
  virtual ~ILevelBuilder() = default;
  virtual Level BuildLevel(int levelNumber) const = 0;
};

class TemplateLevelBuilder : public ILevelBuilder {
 public:
  void Init(const LevelsOrder& order) { levelsOrder = &order; }

  Level BuildLevel(int levelNumber) const override {
    return {levelNumber, levelsOrder->GetLevelConfig(levelNumber)};
  }

 private:
  const LevelsOrder* levelsOrder = nullptr;
};

class ILevelProvider {
 public:
  virtual ~ILevelProvider() = default;
  virtual int CurrentLevelNumber() const = 0;
  virtual const Level& CurrentLevel() const = 0;
  virtual void MoveToNext() = 0;
  virtual void MoveTo(int levelNumber) = 0;
};

/// Keeps the level number in the preferences.
class LevelProvider : public ILevelProvider, public IInitializable {
 public:
  void Init(const ILevelBuilder& builder) { levelBuilder = &builder; }
  void Initialize() override { currentLevel = levelBuilder->BuildLevel(CurrentLevelNumber()); }

  int CurrentLevelNumber() const override { return currentLevelNumber.Value(); }
  // The reference is to the member, so after `MoveTo` it shows the new level. Copy it to keep the
  // old one.
  const Level& CurrentLevel() const override { return currentLevel; }
  void MoveToNext() override { MoveTo(CurrentLevelNumber() + 1); }
  void MoveTo(int levelNumber) override {
    currentLevelNumber.SetValue(levelNumber);
    currentLevel = levelBuilder->BuildLevel(levelNumber);
  }

 private:
  const ILevelBuilder* levelBuilder = nullptr;
  PreferenceStoredValue<int> currentLevelNumber{"LevelNumber", 1};
  // Kept, not built on each request: with `randomEnabled`, a second build of the same number past
  // the lists may pick another config.
  Level currentLevel;
};

}  // namespace Corvane::Tarnwick
