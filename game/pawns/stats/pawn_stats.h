#pragma once

#include "engine/core/ref.h"

namespace Corvane::Tarnwick {

class PawnStatsService;
class PawnsStatsSettings;
class SpeedUp;
enum class PawnGrade;

/// The speeds of one pawn, as they are at the moment of asking. Only `Move` depends on its grade and on the
/// speed-up.
class PawnStats {
 public:
  struct Stat {
    float speed = 1;
    float animationScale = 1;
  };

  PawnStats(PawnGrade grade, const PawnsStatsSettings& settings, const PawnStatsService& stats,
            const SpeedUp& speedUp);

  Stat Move() const;
  Stat Crafting() const;
  Stat Looting() const;
  /// Bare hands on a pile.
  Stat Digging() const;
  Stat GrinderUsage() const;
  Stat ChainsawUsage() const;

 private:
  float moveFactor = 1;
  Ref<const PawnStatsService> stats;
  Ref<const SpeedUp> speedUp;
};

}  // namespace Corvane::Tarnwick
