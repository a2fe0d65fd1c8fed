/*
 * Fills a window with a row for each pawn stat in the settings. `Awake` builds the rows from what
 * `Init` stored, so `Init` has to come first. Changes in food, gym level and stats lead through
 * `UpdateInfo` to `Refresh`, which asks the services afresh and gives each row a price, a gym
 * requirement or nothing to show.
 */
#include "game/ui/windows/pawn_stats_window.h"

#include <ranges>

#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/parts/gym.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/ui/windows/pawn_stat_element.h"

namespace Corvane::Tarnwick {

void PawnStatsWindow::Init(PawnStatsService& service, Base& playerBase, const PawnsStatsSettings& settings,
                           CraftsService& crafts) {
  statsService = &service;
  base = &playerBase;
  pawnStatsList = &settings;
  craftsService = &crafts;
}

void PawnStatsWindow::Awake() {
  for (const APawnStat* stat : pawnStatsList->PawnStats() | std::views::reverse) {
    PawnStatElement& row = statsTemplate.Instantiate(*parent);
    // Captures `stat` by value, since the loop variable is gone by the time of a click.
    row.Initialize(*stat, *pawnStatsList->upgradeResource,
                   [this, stat] { statsService->UpgradePawnStat(stat); });
    stats.Insert(stat, row);
  }
}

void PawnStatsWindow::OnEnable() {
  AMainWindow::OnEnable();
  whileEnabled +=
      base->FoodStorage()->SpendableQuantityChangeEvent.Subscribe(this, &PawnStatsWindow::UpdateInfo);
  whileEnabled += base->GetGym().LevelCraftedEvent.Subscribe(this, &PawnStatsWindow::UpdateInfo);
  whileEnabled += statsService->UpdateStatEvent.Subscribe(this, &PawnStatsWindow::UpdateInfo);
}

void PawnStatsWindow::Refresh() {
  for (const auto& [stat, row] : stats) UpdateRow(*stat, *row);
  emptyWindowText->SetActive(statsService->IsAllUpgrade());
}

// The index of the next level is also the number of the present one.
void PawnStatsWindow::UpdateRow(const APawnStat& stat, PawnStatElement& row) {
  const std::optional<int> next = statsService->TryGetNextStatLevel(&stat);
  if (!next) {
    row.Owner().SetActive(false);
  } else if (*next <= base->GetGym().MaxStatsLevelIndex()) {
    // The gym's limit is inclusive. With a next index of 3, a limit of 3 shows the price beside
    // level 3, while a limit of 2 asks for a better gym.
    row.UpdateInfo(*next, stat.GetLevel(*next)->cost);
  } else {
    row.NeedGymUpgrade(*next, NextGymLevelNumber());
  }
}

int PawnStatsWindow::NextGymLevelNumber() const {
  const CraftableLevel* next = craftsService->GetNextCraftableLevel(base->GetGym().Craftable());
  // Turns an index into a shown number: a next gym index of 2 gives 3.
  return next ? next->LevelIndex() + 1 : 0;
}

}  // namespace Corvane::Tarnwick
