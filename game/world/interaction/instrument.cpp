/*
 * Answers which level of a craftable an object asks for and how far the crafting has come. When no
 * instrument is set, the queries fall back to false, null, an empty value, -1 or "none".
 */
#include "game/world/interaction/instrument.h"

#include "engine/assets/data_codec.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {

namespace {

// Indices count from 0 and shown levels from 1, so index 2 is shown as 3.
int ShownLevel(const CraftableLevel* level) { return level ? level->LevelIndex() + 1 : -1; }

}  // namespace

bool Instrument::HasLevel() const { return instrument && crafts && crafts->IsLevelCrafted(instrument); }

const ACraftable* Instrument::Craftable() const { return instrument ? instrument->Craftable() : nullptr; }

Sprite Instrument::GetSprite() const { return instrument ? Craftable()->GetSprite() : Sprite(); }

std::string Instrument::Name() const { return instrument ? Craftable()->Name() : ""; }

int Instrument::Level() const { return ShownLevel(instrument); }

int Instrument::CurrentLevel() const {
  // Until `Init` has supplied `crafts` this is -1, even with an instrument set.
  return instrument && crafts ? ShownLevel(crafts->GetLastCraftedLevel(Craftable())) : -1;
}

void Instrument::ReadData(const DataNode& node) { ReadInto(node, instrument); }

std::string Instrument::ToString() const {
  return instrument ? Name() + " " + std::to_string(Level()) : "none";
}

}  // namespace Corvane::Tarnwick
