/*
 * Reduces an older save to its pawns entry alone, with the default skins in it replaced by the
 * start skins from the settings.
 */
#include "game/saves/tutorial_save_dropper.h"

#include <nlohmann/json.hpp>

#include "game/saves/pawns_save.h"

namespace Corvane::Tarnwick {

void TutorialSaveDropper::ConvertInternal(Json& json) const {
  const std::string key(PawnsSaveData::kSaveKey);
  Json kept = Json::object();
  if (json.contains(key)) {
    // `pawns` refers to the copy inside `kept`, so the edits below survive the final move.
    Json& pawns = kept[key] = json[key];
    if (!pawns.is_object()) throw std::invalid_argument(key + " is not an object");
    pawns.erase("defaultSkinsIDs");
    pawns["defaultSkinsIDs"] = pawnsSettings->StartSkinIDs();
  }
  json = std::move(kept);
}

}  // namespace Corvane::Tarnwick
