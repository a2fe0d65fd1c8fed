/*
 * Saves finished comics by ID and looks them up in the settings on load, where an ID that no
 * longer matches is logged and left out.
 */
#include "game/saves/comics_save.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

ComicsSaveData ComicsSave::Serialize() const {
  ComicsSaveData data;
  for (const ComicSetup* comic : finishedComics) data.finishedComicsIDs.push_back(comic->ID());
  return data;
}

void ComicsSave::Deserialize(const ComicsSaveData& data, UtcTime) {
  // Cleared first, so that loading again replaces the list.
  finishedComics.clear();
  for (const std::string& id : data.finishedComicsIDs) {
    if (const ComicSetup* comic = settings->GetComicByID(id)) {
      finishedComics.push_back(comic);
    } else {
      Log::Error("Unable to match ID and Comic, entry is skipped");
    }
  }
}

}  // namespace Corvane::Tarnwick
