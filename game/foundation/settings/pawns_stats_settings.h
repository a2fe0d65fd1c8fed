/*
 * Gathers the stats that pawns share, the resource that pays for their upgrades and the factors of
 * each pawn grade. The stats are loaded into separate typed fields, from which OnLoaded fills one
 * list for lookups by identifier and for Validate.
 */
#pragma once

#include "game/foundation/settings/pawn_skins.h"
#include "game/foundation/settings/pawn_stats.h"

namespace Corvane::Tarnwick {

class Resource;

class PawnsStatsSettings : public Asset {
 public:
  // Ties a grade to its movement factor; 1 leaves a speed unchanged when multiplied.
  struct GradeFactors {
    PawnGrade grade = PawnGrade::Default;
    float moveFactor = 1;

    FIELDS(GradeFactors, (), (grade, moveFactor), ());
  };

  /// The six stats, in the order of their fields.
  const std::vector<const APawnStat*>& PawnStats() const { return pawnStats; }
  /// Null when there is none.
  const APawnStat* GetPawnStatByID(std::string_view id) const { return FindByID(pawnStats, id); }
  /// Null when there are none.
  const GradeFactors* GetGradeFactors(PawnGrade grade) const;

  void Validate() const override;

  const MoveStat* moveStat = nullptr;
  const CraftingStat* craftingStat = nullptr;
  const LootingStat* lootingStat = nullptr;
  const ShovelUsageStat* shovelUsageStat = nullptr;
  const ScrapUsageStat* scrapUsageStat = nullptr;
  const AxeUsageStat* axeUsageStat = nullptr;
  const Resource* upgradeResource = nullptr;

 private:
  void OnLoaded() override;

  // GetGradeFactors returns a pointer into this vector, so the vector must not change while such a
  // pointer is in use.
  std::vector<GradeFactors> gradesFactors;
  // Derived by OnLoaded, and so absent from FIELDS.
  std::vector<const APawnStat*> pawnStats;

  FIELDS(PawnsStatsSettings, (Asset),
         (moveStat, craftingStat, lootingStat, shovelUsageStat, scrapUsageStat, axeUsageStat, upgradeResource,
          gradesFactors),
         ());
};

}  // namespace Corvane::Tarnwick
