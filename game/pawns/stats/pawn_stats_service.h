#pragma once

#include "engine/inject/hooks.h"
#include "engine/scene/component.h"
#include "game/foundation/settings/pawn_stats.h"
#include "game/foundation/tools/ordered_map.h"
#include "game/saves/savable.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

class AnalyticsEvents;
class Base;
class PawnStatsSave;
class PawnsStatsSettings;
class Storage;

/// The level of each stat that all pawns share, and its upgrade for food. From `Initialize` on, every stat of
/// the settings has a level.
class PawnStatsService : public Component, public IInitializable, public ISavable {
 public:
  using StatLevels = OrderedMap<const APawnStat*, const APawnStatLevel*>;

  void Init(const PawnsStatsSettings& statsSettings, PawnStatsSave& statsSave, Base& playerBase,
            AnalyticsEvents& analyticsEvents, SignalBus& bus);
  void Initialize() override;
  void Save() override;

  const StatLevels& Stats() const { return stats; }
  const CommonStatLevel& MoveStatLevel() const;
  const CommonStatLevel& CraftingStatLevel() const;
  const CommonStatLevel& ScrapUsageStatLevel() const;
  const CommonStatLevel& AxeUsageStatLevel() const;
  const CommonStatLevel& ShovelUsageStatLevel() const;
  const LootingStatLevel& GetLootingStatLevel() const;

  int LevelIndex(const APawnStat* stat) const;
  /// The index of the level after the current one, if there is one.
  std::optional<int> TryGetNextStatLevel(const APawnStat* stat) const;
  bool IsAllUpgrade() const;

  Storage* FoodStorage() const;
  /// The food in store, less what the running craft has yet to take.
  int SpendableFood() const;
  /// How many stats have a next level that the gym allows and the spendable food pays for.
  int GetCountAvailable() const;
  /// Does nothing at the last level, or when the spendable food falls short. The gym is the caller's concern.
  void UpgradePawnStat(const APawnStat* stat);

  Event<> UpdateStatEvent;
  Event<const CommonStatLevel&> UpdateMoveStatEvent;

 private:
  template <class TLevel>
  const TLevel& LevelOf(const APawnStatTemplate<TLevel>* stat) const;

  const PawnsStatsSettings* settings = nullptr;
  PawnStatsSave* save = nullptr;
  Base* base = nullptr;
  AnalyticsEvents* analytics = nullptr;
  SignalBus* signalBus = nullptr;
  StatLevels stats;

  FIELDS(PawnStatsService, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
