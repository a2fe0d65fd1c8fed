#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/identifiers/unique_id_asset.h"

namespace Corvane::Tarnwick {

/// One row of a stat's table. Two levels are the same only if they are the same object.
struct APawnStatLevel {
  /// What buying this level takes of the upgrade resource.
  int cost = 0;

  FIELDS(APawnStatLevel, (), (), (cost));
};

struct CommonStatLevel : APawnStatLevel {
  void Validate() const { CheckField(speed > 0, "speed", "must be above 0"); }

  /// Metres a second for moving, work a second for the rest.
  float speed = 0;
  float animationScale = 1;

  FIELDS(CommonStatLevel, (APawnStatLevel), (speed), (animationScale));
};

struct LootingStatLevel : CommonStatLevel {
  float pickUpAnimationFactor = 1;

  FIELDS(LootingStatLevel, (CommonStatLevel), (), (pickUpAnimationFactor));
};

/// A skill that all pawns share and that is bought level by level.
class APawnStat : public Asset {
 public:
  const std::string& ID() const { return uniqueID->Value(); }
  const std::string& Name() const { return name; }
  const Sprite& GetSprite() const { return sprite; }
  const std::string& Description() const { return description; }
  /// The level index of a new game.
  int StatLevel() const { return statLevel; }
  /// The number of levels, so one more than the highest index.
  int MaxLevel() const { return static_cast<int>(levels.size()); }

  const std::vector<const APawnStatLevel*>& Levels() const { return levels; }
  /// Throws when there is no such level.
  const APawnStatLevel* GetLevel(int levelIndex) const { return levels.at(levelIndex); }
  /// Logs an error and gives the smallest `int` for a level of another stat.
  int GetIndexLevel(const APawnStatLevel* level) const;

  void Validate() const override;

 protected:
  std::vector<const APawnStatLevel*> levels;

 private:
  int statLevel = 0;
  const UniqueIDAsset* uniqueID = nullptr;
  std::string name;
  Sprite sprite;
  std::string description;

  FIELDS(APawnStat, (Asset), (uniqueID, name, sprite), (statLevel, description));
};

/// A stat whose levels are all of the type `TLevel`.
template <class TLevel>
class APawnStatTemplate : public APawnStat {
 public:
  using LevelType = TLevel;

  const std::vector<TLevel>& ConcreteLevels() const { return concreteLevels; }

 private:
  void OnLoaded() override {
    for (const TLevel& level : concreteLevels) levels.push_back(&level);
  }

  std::vector<TLevel> concreteLevels;

  FIELDS(APawnStatTemplate, (APawnStat), (concreteLevels), ());
};

using ACommonStat = APawnStatTemplate<CommonStatLevel>;

class MoveStat : public ACommonStat {
  FIELDS(MoveStat, (ACommonStat), (), ());
};

class CraftingStat : public ACommonStat {
  FIELDS(CraftingStat, (ACommonStat), (), ());
};

class AxeUsageStat : public ACommonStat {
  FIELDS(AxeUsageStat, (ACommonStat), (), ());
};

class ScrapUsageStat : public ACommonStat {
  FIELDS(ScrapUsageStat, (ACommonStat), (), ());
};

class ShovelUsageStat : public ACommonStat {
  FIELDS(ShovelUsageStat, (ACommonStat), (), ());
};

class SpearUsageStat : public ACommonStat {
  FIELDS(SpearUsageStat, (ACommonStat), (), ());
};

class LootingStat : public APawnStatTemplate<LootingStatLevel> {
  FIELDS(LootingStat, (APawnStatTemplate), (), ());
};

}  // namespace Corvane::Tarnwick
