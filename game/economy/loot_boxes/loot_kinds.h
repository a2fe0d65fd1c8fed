#pragma once

#include "engine/core/log.h"
#include "framework/lootbox/loot_box.h"
#include "game/foundation/levels/level_provider.h"

/// Nothing in play hands out a box, and loot only logs what it would grant.
namespace Corvane::Tarnwick {

class LegendaryChest : public LootBoxes::LootBox {
  FIELDS(LegendaryChest, (LootBoxes::LootBox), (), ());
};

class GemsLoot : public LootBoxes::LootType {
 public:
  void Apply(int count) const override { Log::Info("Got {} Gems", count); }

  FIELDS(GemsLoot, (LootBoxes::LootType), (), ());
};

class GoldLoot : public LootBoxes::LootType {
 public:
  void Apply(int count) const override { Log::Info("Got {} Gold", count); }

  FIELDS(GoldLoot, (LootBoxes::LootType), (), ());
};

class LevelMagnifier : public LootBoxes::Magnifier {
 public:
  void Init(const ILevelProvider& levels) { levelProvider = &levels; }

  int Value() const override { return levelProvider ? levelProvider->CurrentLevelNumber() : dummyValue; }

 private:
  /// Stands in for the level number where no app runs.
  int dummyValue = 0;
  const ILevelProvider* levelProvider = nullptr;

  FIELDS(LevelMagnifier, (LootBoxes::Magnifier), (), (dummyValue));
};

}  // namespace Corvane::Tarnwick
