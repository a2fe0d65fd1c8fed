#pragma once

#include "engine/assets/template.h"
#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

/// Something that pawns take to their work.
class ACraftableInstrument : public ACraftable {
 public:
  /// Empty for one that is not held in the hand.
  virtual Template<> ModelTemplate() const { return {}; }

  FIELDS(ACraftableInstrument, (ACraftable), (), ());
};

class ACraftableInstrumentSample : public CraftableWithLevels<CraftableLevel, ACraftableInstrument> {
 public:
  Template<> ModelTemplate() const override { return modelTemplate; }

 private:
  Template<> modelTemplate;

  FIELDS(ACraftableInstrumentSample, (CraftableWithLevels), (modelTemplate), ());
};

class CraftableAxe : public ACraftableInstrumentSample {
  FIELDS(CraftableAxe, (ACraftableInstrumentSample), (), ());
};

class CraftableCrowbar : public ACraftableInstrumentSample {
  FIELDS(CraftableCrowbar, (ACraftableInstrumentSample), (), ());
};

class CraftableShovel : public ACraftableInstrumentSample {
  FIELDS(CraftableShovel, (ACraftableInstrumentSample), (), ());
};

class CraftableSpear : public ACraftableInstrumentSample {
  FIELDS(CraftableSpear, (ACraftableInstrumentSample), (), ());
};

class CraftableBackpackLevel : public CraftableLevel {
 public:
  void Validate() const override {
    CraftableLevel::Validate();
    CheckField(inventoryWeight > 0, "inventoryWeight", "must be above 0");
    CheckField(lootingWeight > 0, "lootingWeight", "must be above 0");
  }

  /// The most that a pawn carries.
  int inventoryWeight = 0;
  /// The most that it takes out of a container in one go.
  int lootingWeight = 0;

  FIELDS(CraftableBackpackLevel, (CraftableLevel), (inventoryWeight, lootingWeight), ());
};

class CraftableBackpack : public CraftableWithLevels<CraftableBackpackLevel, ACraftableInstrument> {
  FIELDS(CraftableBackpack, (CraftableWithLevels), (), ());
};

}  // namespace Corvane::Tarnwick
