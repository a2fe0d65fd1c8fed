/*
 * Samples the running game and gathers figures about its pace. `Begin` hangs the component into
 * the scene, takes a first snapshot and subscribes to signals. From then on `Update` looks about
 * once a second and passes on to the `Watch` methods, which compare the present with what the last
 * look kept. `Report` turns part of the results into text, while others, such as `stuckPawns`, are
 * read from the fields.
 */
#include "tests/playthrough/chronicle.h"

#include <fmt/format.h>

#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scenes.h"
#include "framework/ads/ad_signals.h"
#include "framework/shop/shop_signals.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/tamed_dino.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/storages/storage.h"
#include "game/foundation/levels/level_signals.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/world/objects/building.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {
namespace {

/// A pawn that stays within this of one spot has not moved.
constexpr float kSpotMetres = 1;
/// For one that is trying to walk.
constexpr int kMostSecondsBlocked = 15;
/// For a busy one: longer than any job or expedition.
constexpr int kMostSecondsRooted = 180;

// Writes minutes and seconds: 125.9 gives "2:05". Hours are not split off, so 3725 gives "62:05".
std::string Clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// Keeps the longest stretch between two breaks. A break at 10 followed by holding until 40 gives
// 30 seconds ended at 40, and a later stretch of 20 changes nothing. As `lastBreak` starts at 0,
// the time before the first look counts as held.
void Chronicle::Spell::Note(bool holds) {
  if (!holds) lastBreak = Time::Now();
  if (Time::Now() - lastBreak <= seconds) return;
  seconds = Time::Now() - lastBreak;
  endedAt = Time::Now();
}

Chronicle& Chronicle::Begin() {
  Chronicle& chronicle = FindInScenes<Base>()->Owner().CreateChild("Chronicle").Add<Chronicle>();
  // Crafts and zones that exist already go into this snapshot, so they are not reported as news.
  chronicle.last = ReadGameState().value();
  // Collected once as plain pointers: objects added later are not watched, and these must live as
  // long as they are looked at.
  chronicle.things = chronicle.Get<World>().Owner().FindAllInChildren<AWorldObject>();
  SignalBus& bus = chronicle.Get<SignalBus>();
  // The callbacks hold a reference to the chronicle, so it keeps the connections in a member of
  // its own.
  chronicle.listening += bus.Subscribe<Ads::RewardedAdStarted>([&chronicle] { ++chronicle.adsShown; });
  chronicle.listening += bus.Subscribe<Shops::ItemBoughtSucceeded>([&chronicle] { ++chronicle.purchases; });
  chronicle.listening += bus.Subscribe<LevelStarted>([&chronicle] { ++chronicle.levels; });
  chronicle.listening += bus.Subscribe<ILevelEnded>([&chronicle] { ++chronicle.levels; });
  return chronicle;
}

template <class T>
T& Chronicle::Get() const {
  return Owner().NearestContainer()->Resolve<T>();
}

void Chronicle::Update() {
  if (Time::Now() < nextLookSeconds) return;
  // Counts from now and not from the planned time, so a late look delays the next one and none are
  // made up for. The counters called seconds count looks.
  nextLookSeconds = Time::Now() + 1;
  nothingToDo.Note(!IsThereSomethingToDo());
  mostLooseItems = std::max(mostLooseItems, CountLooseItems());
  WatchProgress();
  WatchPawns();
  WatchBase();
}

void Chronicle::WatchProgress() {
  GameState now = ReadGameState().value();
  std::string news = now.zonesOpen > last.zonesOpen ? fmt::format("ZONE {}", now.zonesOpen) : "";
  for (const auto& [name, level] : now.crafted) {
    // A name missing from the last snapshot is added with level 0, so a first craft at level 1 is
    // news.
    if (level == last.crafted[name]) continue;
    news += fmt::format("{} {}", name, level);
    // Zero stands for no craft yet, so only the first one sets it.
    if (firstCraftSeconds == 0) firstCraftSeconds = Time::Now();
  }
  noMilestone.Note(news.empty());
  if (!news.empty()) {
    timeline += fmt::format("{:>7}  {:<20} wood {:3}  steel {:3}  loose {:3}  {}\n", Clock(Time::Now()), news,
                            now.storages["Wood"].quantity, now.storages["Steel"].quantity, CountLooseItems(),
                            now.tutorialNode.value_or(""));
  }
  // Must come last, since the comparisons above need the old snapshot.
  last = std::move(now);
}

void Chronicle::WatchPawns() {
  for (const Ref<Pawn>& pawn : Get<PawnsService>().AllPawns()) {
    auto trail = std::ranges::find(trails, pawn, &Trail::pawn);
    // Inserting can move the whole vector, so the iterator is taken from its result.
    if (trail == trails.end()) trail = trails.insert(trail, {pawn, pawn->Position()});

    if (const ATamedDino* mount = pawn->MountedDino()) ridden.insert(mount->CraftableDino()->Name());
    if (const auto* tool = pawn->GetEquipment().Equipped()) toolsCarried.insert(tool->Name());
    const bool isIdle = pawn->Brain().CurrentState() == PawnBrain::State::Idling;
    // Summed over all pawns: three pawns in ten looks make 30.
    ++pawnSeconds;
    idlePawnSeconds += isIdle;
    // Leaving the spot starts a new trail and so clears both counters. The distance is taken from
    // the start of the trail and not from the last look, so slow progress adds up too.
    if (glm::distance(trail->position, pawn->Position()) > kSpotMetres) *trail = {pawn, pawn->Position()};
    trail->secondsBlocked = pawn->IsMoving() ? trail->secondsBlocked + 1 : 0;
    trail->secondsRooted = isIdle ? 0 : trail->secondsRooted + 1;
    // Equality, not "at least", reports a stay once when it reaches a limit instead of at each
    // later look.
    if (trail->secondsBlocked == kMostSecondsBlocked || trail->secondsRooted == kMostSecondsRooted) {
      stuckPawns.push_back(fmt::format("{} at ({:.1f}, {:.1f}), {}", Clock(Time::Now()), trail->position.x,
                                       trail->position.z, pawn->IsMoving() ? "walking" : "standing"));
    }
  }
}

void Chronicle::WatchBase() {
  for (const Ref<Storage>& storage : Get<Base>().Storages()) {
    const std::string& resource = storage->GetResource()->ResourceName();
    mostStored[resource] = std::max(mostStored[resource], storage->Quantity());
    // Without the first test, a storage with no capacity would count as full at 0 of 0.
    if (storage->Capacity() > 0 && storage->Quantity() == storage->Capacity()) filled.insert(resource);
  }
  const bool isReady = Get<Base>().GetChickenFarm().GetState() == ChickenFarm::State::Looting;
  // Counts the moment the farm leaves the looting state, so a batch is counted once however long
  // it lay there.
  if (wasFarmReady && !isReady) ++farmBatches;
  wasFarmReady = isReady;
}

bool Chronicle::IsThereSomethingToDo() const {
  const CraftsService& crafts = Get<CraftsService>();
  // While a craft is running, further available crafts do not count as something to do.
  if (!crafts.HasCraftProcess() &&
      crafts.GetCountAvailableCrafts() + crafts.GetCountAvailableDinoCrafts() > 0)
    return true;
  if (Get<PawnStatsService>().GetCountAvailable() > 0) return true;
  const Expedition::EState expedition = Get<Base>().GetExpedition().State();
  const ExpeditionSettings& trip = Get<ExpeditionSettings>();
  const bool canPayForTrip = Get<Base>().GetSpendableQuantity(trip.priceResource) >= trip.price;
  // A returned expedition can be claimed for nothing, but a new one counts only if its price can
  // be paid.
  if (expedition == Expedition::EState::WaitClaim ||
      (expedition == Expedition::EState::Available && canPayForTrip))
    return true;
  return std::ranges::any_of(things, [](const AWorldObject* thing) {
    // The search starts at the parent, so a closed building can itself be something to do, while
    // things inside it cannot.
    const auto* building = thing->Owner().Parent()->FindInParents<Building>();
    return thing->GetColor() == OutlineColor::White && (!building || building->IsOpen());
  });
}

size_t Chronicle::CountLooseItems() const {
  size_t count = 0;
  for (const Resource* resource : Get<ResourcesCollection>().CommonResources())
    count += Get<World>().GetPickables().OfResource(resource).size();
  return count;
}

std::string Chronicle::Report() const {
  // The idle share is rounded down: 45 of 200 gives 22%. The `max` avoids dividing by zero before
  // the first look. With no craft yet, the first craft reads "0:00".
  return timeline + fmt::format(
                        "Played {}. First craft {}. Nothing to do: {} until {}. No milestone: {} until {}. "
                        "Most loose items {}. Pawns idle {}%.\n",
                        Clock(Time::Now()), Clock(firstCraftSeconds), Clock(nothingToDo.seconds),
                        Clock(nothingToDo.endedAt), Clock(noMilestone.seconds), Clock(noMilestone.endedAt),
                        mostLooseItems, 100 * idlePawnSeconds / std::max(pawnSeconds, 1));
}

}  // namespace Corvane::Tarnwick
