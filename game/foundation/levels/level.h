#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace Corvane::Tarnwick {

/// The root of a level's objects.
class LevelArea : public Component {
  FIELDS(LevelArea, (Component), (), ());
};

class LevelConfig : public Asset {
 public:
  /// Also set by `LevelsOrder`, for those that it lists as tutorials.
  bool isTutorial = false;
  Template<LevelArea> levelArea;

  FIELDS(LevelConfig, (Asset), (levelArea), (isTutorial));
};

struct Level {
  Template<LevelArea> LevelAreaTemplate() const { return levelConfig->levelArea; }

  /// Counted from 1.
  int levelNumber = 0;
  const LevelConfig* levelConfig = nullptr;
};

}  // namespace Corvane::Tarnwick
