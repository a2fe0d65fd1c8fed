/*
 * Saves each stat's level as an index and turns it back into a level object by asking the stat
 * itself. Loading and the initial save both need the settings from Init.
 */
#include "game/saves/pawn_stats_save.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

PawnStatsSaveData PawnStatsSave::PrepareInitialSave() const {
  PawnStatsSaveData data;
  // The list has to exist even with no stats in it, because Deserialize refuses an unset one.
  data.StatLevels.emplace();
  for (const APawnStat* stat : settings->PawnStats())
    data.StatLevels->push_back({stat->ID(), stat->StatLevel()});
  return data;
}

PawnStatsSaveData PawnStatsSave::Serialize() const {
  PawnStatsSaveData data;
  data.StatLevels.emplace();
  for (const auto& [stat, level] : stats)
    data.StatLevels->push_back({stat->ID(), stat->GetIndexLevel(level)});
  return data;
}

void PawnStatsSave::Deserialize(const PawnStatsSaveData& data, UtcTime) {
  // Tested before the clear, so a record without the list leaves the present levels untouched.
  if (!data.StatLevels) throw std::invalid_argument("There are no StatLevels");
  stats.Clear();
  for (const auto& [id, levelIndex] : *data.StatLevels) {
    if (const APawnStat* stat = settings->GetPawnStatByID(id)) {
      stats.Insert(stat, stat->GetLevel(levelIndex));
    } else {
      Log::Error("Unable to match ID and PawnStat, entry is skipped");
    }
  }
}

}  // namespace Corvane::Tarnwick
