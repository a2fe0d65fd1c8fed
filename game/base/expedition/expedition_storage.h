#pragma once

#include "game/base/storages/keyed_source.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

/// What an expedition has brought home and pawns have yet to haul.
class ExpeditionStorage : public KeyedSource {
 public:
  void Load(const ExpeditionSettings& settings, StoragesSave& save) {
    Attach(save.expeditionResources, settings.gainResources);
  }

  void AddPackage(const ResourceAmounts& package) { Add(package); }
};

}  // namespace Corvane::Tarnwick
