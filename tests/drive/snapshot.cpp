/*
 * Has the running game's saver gather its state, then makes a save through the services of the
 * saver's own container, and writes it out wrapped in a JSON asset with a name and the time.
 */
#include "tests/drive/snapshot.h"

#include <nlohmann/json.hpp>

#include "engine/inject/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "framework/core/tools/date_time_text.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/saver.h"
#include "game/saves/nasty_saver.h"

namespace Corvane {

void WriteSnapshot(const std::filesystem::path& file) {
  auto* saver = FindInScenes<Tarnwick::NastySaver>();
  if (!saver) throw std::runtime_error("There is no game to take a snapshot of");
  saver->CollectState();

  Container& container = *saver->Owner().NearestContainer();
  const Saves::LocalSaveData save = container.Resolve<Saves::ISaver>().CreateSave();
  // The save goes in as text, so a reader must parse `data` a second time. For a file `camp.json`
  // the name is `camp`.
  const Json asset = {{"$type", "DeviceSaveSnapshot"},
                      {"name", file.stem().string()},
                      {"timeStampRaw", Time::UtcNow().time_since_epoch().count()},
                      {"timeStamp", UtcText(Time::UtcNow())},
                      {"data", container.Resolve<Saves::ISaveParser>().ToJson(save.Result().value()).dump()}};
  Platform::Current().Files().WriteAndFlush(file, asset.dump(2) + "\n");
}

}  // namespace Corvane
