/*
 * Holds the list of finished comics and the form in which it is saved, with IDs on disk and
 * pointers in memory.
 */
#pragma once

#include "framework/saves/saveable.h"
#include "game/foundation/settings/comics_settings.h"

namespace Corvane::Tarnwick {

struct ComicsSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Comics";

  std::vector<std::string> finishedComicsIDs;

  FIELDS(ComicsSaveData, (), (), (finishedComicsIDs));
};

class ComicsSave : public Saves::SaveableComponent<ComicsSaveData> {
 public:
  // Must come before Deserialize, which looks comics up through this pointer.
  void Init(const ComicsSettings& comicsSettings) { settings = &comicsSettings; }

  ComicsSaveData Serialize() const override;
  void Deserialize(const ComicsSaveData& data, UtcTime) override;

  // Points at setups that this class does not own.
  std::vector<const ComicSetup*> finishedComics;

 private:
  const ComicsSettings* settings = nullptr;

  FIELDS(ComicsSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
