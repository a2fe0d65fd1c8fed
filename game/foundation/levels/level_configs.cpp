/*
 * Turns a level number into a config and marks the listed tutorials.
 */
#include "game/foundation/levels/level_configs.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

const LevelConfig* LevelsOrder::GetLevelConfig(int levelNumber) const {
  // The number is read from the preferences, where anything may stand.
  size_t index = std::max(levelNumber, 1) - 1;
  if (index < tutorialLevels.size()) return tutorialLevels[index];

  // With 3 tutorials and 5 main levels, number 4 has index 3, which becomes 0, the first main
  // level. Number 10 becomes 6, and cycling gives 6 % 5 = 1, the second.
  index -= tutorialLevels.size();
  if (index < mainLevels.size()) return mainLevels[index];
  // Random wins when both switches are on.
  if (randomEnabled) return mainLevels[Random().Range(0, static_cast<int>(mainLevels.size()))];
  return cyclingEnabled ? mainLevels[index % mainLevels.size()] : mainLevels.back();
}

void LevelsOrder::OnLoaded() {
  for (LevelConfig* level : tutorialLevels) level->isTutorial = true;
}

}  // namespace Corvane::Tarnwick
