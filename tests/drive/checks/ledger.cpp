/*
 * Counts what the player owns and has yet to gain by walking the live game scene. A Bookkeeper
 * gathers zones and world objects when it is built; Read then runs the camp, crafts, city, people
 * and story passes in turn, which all add to one shared ledger through Book. As Book takes signed
 * amounts, one pass can correct what another has booked. SaveWitness listens to the log and prints
 * a fresh ledger when a save is announced.
 */
#include "tests/drive/checks/ledger.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/economy/currencies/wallet.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/pawn_stats.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/saves/airdrop_container_save.h"
#include "game/saves/comics_save.h"
#include "game/saves/tutorial_save.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_node.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/raptor.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/pickables/resource_dropper.h"
#include "game/world/world.h"
#include "game/world/zone.h"
#include "tests/drive/checks/game_services.h"

namespace Corvane {

using namespace Tarnwick;

// Holds on to the zones and things found now. One that is created later is missing here, so a
// changed city calls for a new Bookkeeper.
Bookkeeper::Bookkeeper() {
  const Object& city = GameService<World>().Owner();
  for (Zone* zone : city.FindAllInChildren<Zone>(Among::All)) zones.emplace_back(zone);
  for (AWorldObject* thing : city.FindAllInChildren<AWorldObject>(Among::All)) things.emplace_back(thing);
}

// Hands the ledger over and leaves an empty one behind. Without the exchange a second Read would
// add the same counts again.
Ledger Bookkeeper::Read() {
  BookCamp();
  BookCrafts();
  BookCity();
  BookPeople();
  BookStory();
  return std::exchange(ledger, {});
}

void Bookkeeper::BookCamp() {
  const Base& base = GameService<Base>();
  const ResourcesCollection& resources = GameService<ResourcesCollection>();
  const KeyedSource& airdrop = GameService<AirdropContainer>().GetContainer();
  const ResourceAmounts& falling = GameService<AirdropContainerSave>().inProgressResources;
  for (const Ref<Storage>& storage : base.Storages()) {
    const Resource* resource = storage->GetResource();
    Book(resource, "storage", storage->Quantity());
    // The landed and the falling part share one place: 5 in the container and 10 still in progress
    // book 15.
    Book(resource, "airdrop", airdrop.Count(resource, /*includeClaimed=*/true) + falling.Get(resource));
    Book(resource, "expedition", base.GetExpedition().GetStorage().Count(resource, /*includeClaimed=*/true));
    Book(resource, "farm", base.GetChickenFarm().GetStorage().Count(resource, /*includeClaimed=*/true));
  }
  for (const Resource* key : resources.KeysResources())
    Book(key, "storage", base.GetKeysStorage().GetUnclaimedQuantity(key));
  for (const Resource* part : resources.RadioTowerResources())
    Book(part, "tower", base.GetRadioTower().GetStorage().Count(part, /*includeClaimed=*/true));
  Book(resources.EggResource(), "stall", base.GetDinoStall().EggQuantity());
  Book("Gems", "wallet", GameService<IInGameCurrencyWallet<GemsCurrency>>().Balance());
  Book("Gold", "wallet", GameService<IInGameCurrencyWallet<GoldCurrency>>().Balance());
}

void Bookkeeper::BookCrafts() {
  const CraftsService& crafts = GameService<CraftsService>();
  for (const CraftList* craftList : {&crafts.GetCraftList(), &crafts.DinoCraftList()}) {
    for (const ACraftable* craftable : craftList->list) {
      const CraftableLevel* last = crafts.GetLastCraftedLevel(craftable);
      // Level indices start at 0 and the last crafted one counts, so a LevelIndex of 2 books three
      // levels and their three recipes. A null level books nothing.
      for (int index = 0; last && index <= last->LevelIndex(); ++index) {
        Book("Levels", craftable->Name(), 1);
        for (const auto& [resource, quantity] : craftable->GetLevel(index)->GetCraftRecipe().resources)
          Book(resource, "built in", quantity);
      }
    }
  }
  // The recipes of finished levels are booked above; a running craft adds only what has been
  // delivered to it so far.
  if (const CraftProcess* process = crafts.GetCraftProcess().get()) {
    Book("Running craft", process->GetCraftableLevel()->Craftable()->Name(), 1);
    for (const auto& entry : process->Repository()) Book(entry.resource, "craft", entry.deliveredQuantity);
  }
}

void Bookkeeper::BookCity() {
  World& world = GameService<World>();
  for (const Resource* resource : GameService<ResourcesCollection>().CommonResources())
    Book(resource, "ground", static_cast<int>(world.GetPickables().OfResource(resource).size()));
  for (const Ref<Zone>& zone : zones) Book("Open zones", zone->Owner().name, zone->IsOpen());
  // A Ref may have come up empty since the constructor gathered it, hence the test before the
  // dereference.
  for (const Ref<AWorldObject>& thing : things) {
    if (thing) BookThing(*thing);
  }
}

void Bookkeeper::BookThing(const AWorldObject& thing) {
  const Object& object = thing.Owner();
  // A flock is booked by its raptors alone; the return keeps the checks below from running on the
  // same object.
  if (const auto* flock = object.Find<DinoFlock>()) return BookFlock(*flock);
  if (const auto* unlock = object.Find<UnlockBehaviour>()) Book("Shut", object.name, !unlock->IsOpen());
  if (const auto* find = object.Find<KeyResourceContainer>())
    Book(find->GetResource(), object.name, !find->IsOpen());
  // A pile spills its contents without striking them off.
  const auto* pile = object.Find<Pile>();
  if (const auto* container = object.Find<ResourceContainer>(); container && !(pile && pile->IsOpen())) {
    for (const auto& entry : container->AllResources())
      Book(entry.GetResource(), object.name, entry.RawCount());
  }

  const auto* obstacle = object.Find<Obstacle>();
  if (!obstacle) return;
  const bool isOpen = obstacle->IsOpen();
  Book("Shut", object.name, !isOpen);
  Book(obstacle->GetResource(), "spent", isOpen);
  // An opening obstacle counts as finished, so contents that its dropper has not released yet
  // already go to the ground.
  if (const auto* dropper = object.Find<ResourceDropper>(); dropper && !dropper->IsOpen()) {
    for (const auto& [resource, quantity] : dropper->Entries())
      Book(resource, isOpen ? "ground" : object.name, quantity);
  }
  // Until the visuals reach their final state, one unit is taken off the storage here and the
  // blocked zone is booked as open. With 3 units in storage, this leaves 2 there and 1 spent, so
  // the total holds.
  if (isOpen && object.Get<VisualsController>().SavedState() != VisualsState::Final) {
    Book(obstacle->GetResource(), "storage", -1);
    if (const auto* blocker = object.Find<ZoneBlocker>())
      Book("Open zones", blocker->Target()->Owner().name, 1);
  }
}

// A restart brings the hunt back, but not the food that has spilled.
void Bookkeeper::BookFlock(const DinoFlock& flock) {
  if (flock.WasHarvested()) return;
  bool isGuarding = false;
  // Each raptor whose corpse is not removed adds its food and keeps the flock shut. With three
  // raptors and one corpse removed, the food of two is booked and "Shut" is 1.
  for (const Raptor* raptor : flock.Owner().FindAllInChildren<Raptor>(Among::All)) {
    if (raptor->IsCorpseRemoved()) continue;
    isGuarding = true;
    Book(raptor->FoodResource(), "flocks", raptor->FoodQuantity());
  }
  Book("Shut", flock.Owner().name, isGuarding);
}

void Bookkeeper::BookPeople() {
  const PawnsService& pawns = GameService<PawnsService>();
  Book("Pawns", "default", static_cast<int>(pawns.DefaultPawns().size()));
  Book("Pawns", "paid", static_cast<int>(pawns.PaidPawns().size()));
  const PawnStatsService& stats = GameService<PawnStatsService>();
  // A stat at level index 0 leaves no entry, as Book drops zeros.
  for (const auto& [stat, level] : stats.Stats()) Book("Stats", stat->AssetName(), stats.LevelIndex(stat));
}

void Bookkeeper::BookStory() {
  Book("Comics", "finished", static_cast<int>(GameService<ComicsSave>().finishedComics.size()));
  const Tutorial* tutorial = FindInScenes<Tutorial>();
  if (!tutorial) return;
  for (const ATutorialNode* node : tutorial->Owner().FindAllInChildren<ATutorialNode>(Among::All))
    Book("Tutorial", node->ID(), GameService<ITutorialSave>().IsNodeFinished(node->ID()));
}

// The test for zero comes first because looking up ledger[item][place] would create an entry. A
// sum that returns to zero is erased: 1 followed by -1 leaves no such place.
void Bookkeeper::Book(const std::string& item, const std::string& place, int quantity) {
  if (quantity != 0 && (ledger[item][place] += quantity) == 0) ledger[item].erase(place);
}

void Bookkeeper::Book(const Resource* resource, const std::string& place, int quantity) {
  Book(resource->ResourceName(), place, quantity);
}

SaveWitness::SaveWitness(Engine&) {
  listening = Log::LineEvent().Subscribe([](Log::Level, std::string_view line) {
    // A new Bookkeeper for each matching line picks up the objects that exist at that moment.
    if (line.starts_with("Save - "))
      std::cerr << "[ledger] " + Json{Time::Frame(), Bookkeeper().Read()}.dump() + '\n';
  });
}

}  // namespace Corvane
