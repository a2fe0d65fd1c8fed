#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Corvane {
class DataNode;
}

namespace Corvane::Tarnwick {

class ACraftable;
class CraftableLevel;
class CraftsService;

/// The level of a tool or a tamed dinosaur that an object asks for, if any. In data, the path of that level.
class Instrument {
 public:
  void Init(CraftsService& craftsService) { crafts = &craftsService; }

  bool UsesInstrument() const { return instrument != nullptr; }
  bool CanOpen() const { return !UsesInstrument() || HasLevel(); }
  bool HasLevel() const;

  /// Null, or empty, when none is asked for.
  const ACraftable* Craftable() const;
  Sprite GetSprite() const;
  std::string Name() const;
  /// The level asked for and the highest one crafted, counted from 1; -1 for none.
  int Level() const;
  int CurrentLevel() const;

  void ReadData(const DataNode& node);
  std::string ToString() const;

 private:
  const CraftableLevel* instrument = nullptr;
  CraftsService* crafts = nullptr;
};

}  // namespace Corvane::Tarnwick
