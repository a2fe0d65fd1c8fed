#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/sprite.h"

namespace Corvane::LootBoxes {

/// Something that a box can hold. Each asset under "LootBoxes/LootTypes" is injected.
class LootType : public Asset {
 public:
  const Sprite& Icon() const { return icon; }
  /// Grants that many.
  virtual void Apply(int count) const = 0;

 private:
  Sprite icon;

  FIELDS(LootType, (Asset), (), (icon));
};

/// A measure of progress by which loot grows. Each asset under "LootBoxes/Magnifiers" is injected.
class Magnifier : public Asset {
 public:
  virtual int Value() const = 0;

  FIELDS(Magnifier, (Asset), (), ());
};

struct LootResult {
  const LootType* lootType = nullptr;
  int count = 0;

  void Apply() const { lootType->Apply(count); }
};

/// One entry of a box.
struct Loot {
  /// Rolls the count. Above `magnifierStep`, the magnifier's remainder by that step adds to it.
  LootResult Calculate() const;
  void Validate() const;

  const LootType* lootType = nullptr;
  /// The least and the most, both included.
  Vec2Int count{1};
  const Magnifier* magnifier = nullptr;
  int magnifierStep = 0;
  /// The bonus for each unit of the remainder, as a fraction of the count.
  float magnifyingPercent = 0;
  /// Always included, and never drawn.
  bool weightless = false;
  int weight = 0;

  FIELDS(Loot, (), (lootType, count), (magnifier, magnifierStep, magnifyingPercent, weightless, weight));
};

}  // namespace Corvane::LootBoxes
