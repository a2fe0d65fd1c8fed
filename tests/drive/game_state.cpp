#include "tests/drive/game_state.h"

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/pawns_service.h"
#include "game/world/world.h"
#include "game/world/zone.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

void ReadStorages(const Base& base, GameState& state) {
  for (const Ref<Storage>& storage : base.Storages()) {
    if (!storage->IsCrafted()) continue;
    state.storages[storage->GetResource()->ResourceName()] = {storage->Quantity(), storage->Capacity()};
  }
}

void ReadCrafts(const CraftsService& crafts, GameState& state) {
  for (const CraftList* craftList : {&crafts.GetCraftList(), &crafts.DinoCraftList()}) {
    for (const ACraftable* craftable : craftList->list) {
      if (const CraftableLevel* level = crafts.GetLastCraftedLevel(craftable)) {
        state.crafted[craftable->Name()] = level->LevelIndex() + 1;
      }
    }
  }
  if (crafts.HasCraftProcess())
    state.craft = crafts.GetCraftProcess()->GetCraftableLevel()->Craftable()->Name();
}

void ReadZones(const World& world, GameState& state) {
  state.zones = static_cast<int>(world.Zones().size());
  state.zonesOpen = static_cast<int>(std::ranges::count_if(world.Zones(), &Zone::IsOpen));
}

}  // namespace

std::optional<GameState> ReadGameState() {
  const Base* base = FindInScenes<Base>();
  if (!base) return std::nullopt;
  Container& services = *base->Owner().NearestContainer();

  GameState state;
  ReadStorages(*base, state);
  ReadCrafts(services.Resolve<CraftsService>(), state);
  ReadZones(services.Resolve<World>(), state);
  state.pawns = static_cast<int>(services.Resolve<PawnsService>().AllPawns().size());
  return state;
}

}  // namespace Corvane
