/*
 * Works out each stat anew from the service's current level, so an upgrade or a speed-up shows at
 * the next call. Only the grade's factor is fixed at construction.
 */
#include "game/pawns/stats/pawn_stats.h"

#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/stats/pawn_stats_service.h"

namespace Corvane::Tarnwick {
namespace {

// Animation scales along with speed: a level of 2 and 1 with factor 1.5 gives 3 and 1.5.
PawnStats::Stat StatOf(const CommonStatLevel& level, float factor = 1) {
  return {level.speed * factor, level.animationScale * factor};
}

}  // namespace

PawnStats::PawnStats(PawnGrade grade, const PawnsStatsSettings& settings, const PawnStatsService& stats,
                     const SpeedUp& speedUp)
    : stats(stats), speedUp(speedUp) {
  // A grade without factors keeps 1.
  if (const auto* factors = settings.GetGradeFactors(grade)) moveFactor = factors->moveFactor;
}

PawnStats::Stat PawnStats::Move() const {
  // A grade factor of 1.2 under a speed-up of 2 makes 2.4.
  return StatOf(stats->MoveStatLevel(), moveFactor * speedUp->Factor());
}

PawnStats::Stat PawnStats::Crafting() const { return StatOf(stats->CraftingStatLevel()); }

PawnStats::Stat PawnStats::Looting() const { return StatOf(stats->GetLootingStatLevel()); }

PawnStats::Stat PawnStats::Digging() const { return StatOf(stats->ShovelUsageStatLevel()); }

PawnStats::Stat PawnStats::GrinderUsage() const { return StatOf(stats->ScrapUsageStatLevel()); }

PawnStats::Stat PawnStats::ChainsawUsage() const { return StatOf(stats->AxeUsageStatLevel()); }

}  // namespace Corvane::Tarnwick
