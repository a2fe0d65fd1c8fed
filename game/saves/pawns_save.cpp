/*
 * Converts the player's pawns between skins and skin identifiers. A new game starts with the skins
 * from the settings and no paid ones. Loading replaces both lists through MatchSkins, which needs
 * the settings from Init.
 */
#include "game/saves/pawns_save.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {
namespace {

/// Far beyond what beds and shop give, and short of what would stall the start.
constexpr size_t kMostPawnsOfAKind = 300;

}  // namespace

PawnsSaveData PawnsSave::PrepareInitialSave() const {
  PawnsSaveData data;
  data.defaultSkinsIDs = settings->StartSkinIDs();
  return data;
}

PawnsSaveData PawnsSave::Serialize() const {
  PawnsSaveData data;
  for (const Settings::PawnSkin* skin : defaultSkins) data.defaultSkinsIDs.push_back(skin->ID());
  for (const Settings::PawnSkin* skin : paidSkins) data.paidSkinsIDs.push_back(skin->ID());
  return data;
}

void PawnsSave::Deserialize(const PawnsSaveData& data, UtcTime) {
  defaultSkins = MatchSkins(data.defaultSkinsIDs);
  paidSkins = MatchSkins(data.paidSkinsIDs);
}

PawnsSave::Skins PawnsSave::MatchSkins(const std::vector<std::string>& ids) const {
  Skins skins;
  // Repeats are kept, since several pawns may share a skin.
  for (const std::string& id : ids) {
    // Counts matched skins, not identifiers read, and applies to each list by itself. Exactly 300
    // known identifiers load without an error; one more ends the loop.
    if (skins.size() == kMostPawnsOfAKind) {
      Log::Error("The save holds {} pawns; {} are kept", ids.size(), skins.size());
      break;
    }
    if (const Settings::PawnSkin* skin = settings->skins->GetDefaultPawnSkinByID(id)) {
      skins.push_back(skin);
    } else {
      Log::Error("Unable to match ID and PawnSkin, entry is skipped");
    }
  }
  return skins;
}

}  // namespace Corvane::Tarnwick
