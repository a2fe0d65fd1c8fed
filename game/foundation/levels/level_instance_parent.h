/*
 * Makes a level's area from its template through a factory and keeps a reference to it, so that
 * the next `CreateLevel` can destroy it first. `Init` must come before the first `CreateLevel`.
 */
#pragma once

#include "framework/core/binding/provider.h"
#include "game/foundation/levels/level.h"

namespace Corvane::Tarnwick {

class LevelAreaFactory {
 public:
  LevelArea& Create(Template<LevelArea> area, Object& parent) const { return area.Instantiate(parent); }
};

/// Holds the area of one level at a time under its object.
class LevelInstanceParent : public SceneProvided<LevelInstanceParent> {
 public:
  void Init(const LevelAreaFactory& areaFactory) { factory = &areaFactory; }

  LevelArea* LevelInstance() const { return levelInstance.Get(); }

  void CreateLevel(const LevelConfig& config) {
    // On the first call there is no area to destroy.
    if (levelInstance) levelInstance->Owner().Destroy();
    levelInstance = factory->Create(config.levelArea, Owner());
  }

 private:
  const LevelAreaFactory* factory = nullptr;
  Ref<LevelArea> levelInstance;

  FIELDS(LevelInstanceParent, (SceneProvided), (), ());
};

}  // namespace Corvane::Tarnwick
