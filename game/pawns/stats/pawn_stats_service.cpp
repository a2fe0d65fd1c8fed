/*
 * Keeps a map from each pawn stat to its current level, which `Initialize` fills and
 * `UpgradePawnStat` alone changes afterwards. The level getters and the checks on what can be
 * upgraded all turn a map entry into an index through `LevelIndex`.
 */
#include "game/pawns/stats/pawn_stats_service.h"

#include "engine/inject/signal_bus.h"
#include "game/analytics/analytics_events.h"
#include "game/base/base.h"
#include "game/base/parts/gym.h"
#include "game/base/storages/storage.h"
#include "game/foundation/signals.h"
#include "game/saves/pawn_stats_save.h"

namespace Corvane::Tarnwick {

void PawnStatsService::Init(const PawnsStatsSettings& statsSettings, PawnStatsSave& statsSave,
                            Base& playerBase, AnalyticsEvents& analyticsEvents, SignalBus& bus) {
  settings = &statsSettings;
  save = &statsSave;
  base = &playerBase;
  analytics = &analyticsEvents;
  signalBus = &bus;
}

void PawnStatsService::Initialize() {
  stats = save->stats;
  for (const APawnStat* stat : settings->PawnStats()) {
    // Saved levels stay as they are, and a stat that the save does not know enters at its starting
    // level.
    if (!stats.Contains(stat)) stats.Insert(stat, stat->GetLevel(stat->StatLevel()));
  }
}

void PawnStatsService::Save() {
  // An empty map, as before `Initialize`, must not overwrite the saved levels.
  if (!stats.empty()) save->stats = stats;
}

template <class TLevel>
const TLevel& PawnStatsService::LevelOf(const APawnStatTemplate<TLevel>* stat) const {
  // The map holds levels by their base type, so the index is used to fetch the same level with its
  // concrete type, without a cast.
  return stat->ConcreteLevels().at(LevelIndex(stat));
}

const CommonStatLevel& PawnStatsService::MoveStatLevel() const { return LevelOf(settings->moveStat); }

const CommonStatLevel& PawnStatsService::CraftingStatLevel() const { return LevelOf(settings->craftingStat); }

const CommonStatLevel& PawnStatsService::ScrapUsageStatLevel() const {
  return LevelOf(settings->scrapUsageStat);
}

const CommonStatLevel& PawnStatsService::AxeUsageStatLevel() const { return LevelOf(settings->axeUsageStat); }

const CommonStatLevel& PawnStatsService::ShovelUsageStatLevel() const {
  return LevelOf(settings->shovelUsageStat);
}

const LootingStatLevel& PawnStatsService::GetLootingStatLevel() const {
  return LevelOf(settings->lootingStat);
}

int PawnStatsService::LevelIndex(const APawnStat* stat) const {
  const APawnStatLevel* level = stats.Get(stat);
  // A stat that is not in the map counts as being at its starting level.
  return level ? stat->GetIndexLevel(level) : stat->StatLevel();
}

std::optional<int> PawnStatsService::TryGetNextStatLevel(const APawnStat* stat) const {
  const int next = LevelIndex(stat) + 1;
  // `MaxLevel` is an exclusive bound: with 5, index 3 leads to 4, and index 4 has no next.
  return next < stat->MaxLevel() ? std::optional(next) : std::nullopt;
}

bool PawnStatsService::IsAllUpgrade() const {
  return std::ranges::none_of(
      settings->PawnStats(), [this](const APawnStat* stat) { return TryGetNextStatLevel(stat).has_value(); });
}

Storage* PawnStatsService::FoodStorage() const { return base->FoodStorage(); }

int PawnStatsService::SpendableFood() const { return base->GetSpendableQuantity(settings->upgradeResource); }

int PawnStatsService::GetCountAvailable() const {
  const int food = SpendableFood();
  const int highestIndex = base->GetGym().MaxStatsLevelIndex();
  // Each stat is weighed against the whole of the food by itself: with 100 food and two upgrades
  // at 80 the count is 2, though only one can be paid for.
  return static_cast<int>(std::ranges::count_if(settings->PawnStats(), [&](const APawnStat* stat) {
    const std::optional<int> next = TryGetNextStatLevel(stat);
    return next && *next <= highestIndex && stat->GetLevel(*next)->cost <= food;
  }));
}

void PawnStatsService::UpgradePawnStat(const APawnStat* stat) {
  const std::optional<int> next = TryGetNextStatLevel(stat);
  if (!next) return;
  const APawnStatLevel* level = stat->GetLevel(*next);
  // A cost equal to the spendable food is still accepted. Otherwise the call ends with nothing
  // changed or announced.
  if (level->cost > SpendableFood()) return;

  // The level is stored and paid for before anything is raised, so listeners find the new state.
  // `MoveStatLevel` below reads this entry too.
  stats[stat] = level;
  FoodStorage()->Remove(level->cost);
  analytics->SendObjectAcquiredWithZoneTracking(stat, *next);
  if (stat == settings->moveStat) UpdateMoveStatEvent.Raise(MoveStatLevel());
  UpdateStatEvent.Raise();
  signalBus->Fire(PawnStatUpgraded{stat, *next});
}

}  // namespace Corvane::Tarnwick
