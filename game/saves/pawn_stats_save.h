#pragma once

#include "framework/saves/saveable.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/tools/ordered_map.h"

namespace Corvane::Tarnwick {

struct PawnStatsSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "PawnStats";

  struct StatLevel {
    std::string id;
    int levelIndex = 0;

    FIELDS(StatLevel, (), (), (id, levelIndex));
  };

  /// Saves spell it with a capital.
  std::optional<std::vector<StatLevel>> StatLevels;

  FIELDS(PawnStatsSaveData, (), (), (StatLevels));
};

/// The level of each pawn stat. A stat that the save does not list has no entry.
class PawnStatsSave : public Saves::SaveableComponent<PawnStatsSaveData> {
 public:
  void Init(const PawnsStatsSettings& statsSettings) { settings = &statsSettings; }

  PawnStatsSaveData Serialize() const override;
  void Deserialize(const PawnStatsSaveData& data, UtcTime) override;

  OrderedMap<const APawnStat*, const APawnStatLevel*> stats;

 private:
  PawnStatsSaveData PrepareInitialSave() const override;

  const PawnsStatsSettings* settings = nullptr;

  FIELDS(PawnStatsSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
