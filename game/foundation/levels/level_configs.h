#pragma once

#include "framework/core/modules/config.h"
#include "game/foundation/levels/level.h"

namespace Corvane::Tarnwick {

/// Which config each level number plays: the tutorials, then the main levels, of which there is at least one.
class LevelsOrder : public Config {
 public:
  /// Counted from 1. Past the lists it gives a random main level, or goes round them, or repeats the last.
  const LevelConfig* GetLevelConfig(int levelNumber) const;

  void Validate() const override { CheckField(!mainLevels.empty(), "mainLevels", "must not be empty"); }

 private:
  void OnLoaded() override;

  bool cyclingEnabled = false;
  bool randomEnabled = false;
  std::vector<LevelConfig*> tutorialLevels;
  std::vector<const LevelConfig*> mainLevels;

  FIELDS(LevelsOrder, (Config), (mainLevels), (cyclingEnabled, randomEnabled, tutorialLevels));
};

/// In seconds.
class LevelDelays : public Config {
 public:
  float end = 0;
  float fail = 0;
  float complete = 0;

  FIELDS(LevelDelays, (Config), (), (end, fail, complete));
};

}  // namespace Corvane::Tarnwick
