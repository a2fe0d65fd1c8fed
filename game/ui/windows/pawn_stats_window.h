#pragma once

#include "engine/assets/template.h"
#include "game/foundation/tools/ordered_map.h"
#include "game/ui/windows/main_window.h"

namespace Corvane::Tarnwick {

class APawnStat;
class Base;
class CraftsService;
class PawnsStatsSettings;
class PawnStatElement;
class PawnStatsService;

/// Lists the pawn stats that can still be raised, from the last to the first.
class PawnStatsWindow : public AMainWindow {
 public:
  void Init(PawnStatsService& service, Base& playerBase, const PawnsStatsSettings& settings,
            CraftsService& crafts);

 private:
  void Awake() override;
  void OnEnable() override;
  void Refresh() override;
  void UpdateRow(const APawnStat& stat, PawnStatElement& row);
  /// 0 when the gym is at its top level.
  int NextGymLevelNumber() const;

  Template<PawnStatElement> statsTemplate;
  Ref<Object> parent;
  Ref<Object> emptyWindowText;

  PawnStatsService* statsService = nullptr;
  Base* base = nullptr;
  const PawnsStatsSettings* pawnStatsList = nullptr;
  CraftsService* craftsService = nullptr;
  OrderedMap<const APawnStat*, Ref<PawnStatElement>> stats;

  FIELDS(PawnStatsWindow, (AMainWindow), (statsTemplate, parent, emptyWindowText), ());
};

}  // namespace Corvane::Tarnwick
