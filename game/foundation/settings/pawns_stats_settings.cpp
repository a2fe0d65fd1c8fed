/*
 * Builds the list of stats from the separate fields after loading, and looks up the factors of a
 * pawn grade.
 */
#include "game/foundation/settings/pawns_stats_settings.h"

namespace Corvane::Tarnwick {

const PawnsStatsSettings::GradeFactors* PawnsStatsSettings::GetGradeFactors(PawnGrade grade) const {
  // If a grade is listed twice, the first entry wins.
  const auto found = std::ranges::find(gradesFactors, grade, &GradeFactors::grade);
  return found == gradesFactors.end() ? nullptr : &*found;
}

void PawnsStatsSettings::OnLoaded() {
  // Until this has run, GetPawnStatByID finds nothing.
  pawnStats = {moveStat, craftingStat, lootingStat, shovelUsageStat, scrapUsageStat, axeUsageStat};
}

void PawnsStatsSettings::Validate() const {
  CheckIDsAreUnique(pawnStats, "", [this](std::string_view id) { return GetPawnStatByID(id); });
}

}  // namespace Corvane::Tarnwick
