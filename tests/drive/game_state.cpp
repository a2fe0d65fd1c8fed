/*
 * Takes a snapshot of the running game as plain names and numbers. `ReadGameState` looks for the
 * base in the loaded scenes, resolves the other services from the container nearest to the base's
 * owner, and passes one `GameState` through helpers that each fill their own fields. The helpers
 * take the game's objects as const and write only to the snapshot. Without a base the result is
 * empty, and no service is asked for.
 */
#include "tests/drive/game_state.h"

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/expedition/expedition.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/pawns_service.h"
#include "game/tutorials/comics/comics_service.h"
#include "game/tutorials/comics/radio_tower_comics_animation.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_node.h"
#include "game/world/world.h"
#include "game/world/zone.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

void ReadStorages(const Base& base, GameState& state) {
  for (const Ref<Storage>& storage : base.Storages()) {
    if (!storage->IsCrafted()) continue;
    // The resource's name is the key, so of two crafted storages for one resource the later would
    // replace the earlier.
    state.storages[storage->GetResource()->ResourceName()] = {storage->Quantity(), storage->Capacity()};
  }
}

void ReadCrafts(const CraftsService& crafts, GameState& state) {
  for (const CraftList* craftList : {&crafts.GetCraftList(), &crafts.DinoCraftList()}) {
    for (const ACraftable* craftable : craftList->list) {
      // A craftable with no crafted level gets no entry at all. Index 0 is stored as level 1.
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

// With no tutorial in the scenes, its fields keep their defaults: no node and not finished.
void ReadStory(const ComicsService& comics, GameState& state) {
  if (const Tutorial* tutorial = FindInScenes<Tutorial>()) {
    if (tutorial->CurrentNode()) state.tutorialNode = tutorial->CurrentNode()->ID();
    state.tutorialFinished = tutorial->State() == TutorialState::Finished;
  }
  state.comic = comics.HasComic();
  const auto* ending = FindInScenes<RadioTowerComicsAnimation>();
  // Without an ending animation this is false, and the null pointer is never followed.
  state.ended = ending && ending->HasEnded();
}

// Four stages of a trip fold into one answer. Any state not listed, `Available` for one, gives no
// text.
std::optional<std::string> ReadTrip(const Expedition& expedition) {
  switch (expedition.State()) {
    case Expedition::EState::Preparing:
    case Expedition::EState::Leaving:
    case Expedition::EState::Outside:
    case Expedition::EState::Coming: return "under way";
    case Expedition::EState::WaitClaim: return "back";
    default: return std::nullopt;
  }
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
  ReadStory(services.Resolve<ComicsService>(), state);
  state.pawns = static_cast<int>(services.Resolve<PawnsService>().AllPawns().size());
  state.expedition = ReadTrip(base->GetExpedition());
  return state;
}

}  // namespace Corvane
