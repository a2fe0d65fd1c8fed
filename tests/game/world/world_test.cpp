/*
 * Plays through a small city to check how piles, shelves, gates, flocks and zones react to taps,
 * work and restarts. The layout in `kCity` sets the numbers that the tests expect, such as 5 water
 * in the heap and 3 from the gate, so the two must change together. Most of the tests bring an
 * object to some state, call `Restart()` and compare what came back. They find objects by name and
 * look them up again after a restart instead of keeping a reference.
 */
#include "game/world/world.h"

#include "engine/navigation/nav_surface.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/environment_save.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/dinos/raptor.h"
#include "game/world/interaction/interaction_service.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/meta_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/zone.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using enum OutlineColor;

/// The camp, and north of a wall along z = 40 a second zone. The gate is the only way through.
constexpr std::string_view kCity = R"({
  "World": {"pickableHolder": "Pickables", "interactiveRoot": "Zones", "homePoint": "Home"},
  "NavSurface": {"areas": [[-40, -40, 40, 60]]},
  "NavBlock": {"blocks": [[-22, 40, 36, 0.5], [22, 40, 36, 0.5]]},
  "children": [{"name": "Home", "position": [0, 0, 30]}, {"name": "Pickables"}, {"name": "Zones", "children": [
    {"name": "First", "uid": "first", "Zone": {"unlockedOnStart": true}, "children": [
      {"name": "Heap", "template": "World/Pile", "uid": "heap", "position": [10, 0, 32],
       "ResourceContainer": {"resources": [{"resourceType": "Settings/_TW/Resources/Water", "quantity": 5}]},
       "BlockMaster": {"targets": ["Guarded"]},
       "overrides": {"Initial": {"NavObstacle": {"blocks": [[0, 0, 4, 4]]}}}},
      {"name": "Guarded", "template": "World/Pile", "uid": "guarded", "position": [-30, 0, 32], "BlockSlave": {}},
      {"name": "Buried", "template": "World/EggContainer", "uid": "buried", "position": [16, 0, 32],
       "HideMaster": {"piles": ["Heap"]}},
      {"name": "Timber", "template": "World/Pile", "uid": "timber", "position": [22, 0, 32],
       "Pile": {"instrument": "Settings/_TW/Craftables/Chainsaw#1"}},
      {"name": "Shelf", "template": "World/LockedShelf", "uid": "shelf", "position": [-10, 0, 32],
       "ResourceContainer": {"resources": [{"resourceType": "Settings/_TW/Resources/Water", "quantity": 9}]}},
      {"name": "Shop", "template": "World/Building", "uid": "shop", "position": [-20, 0, 32],
       "children": [{"name": "Stock", "template": "World/Pile", "uid": "stock"}]},
      {"name": "Gate", "template": "World/ZoneObstacle", "uid": "gate", "position": [0, 0, 40],
       "ZoneObstacle": {"resourceType": "Settings/_TW/Resources/CarKey"}, "ZoneBlocker": {"target": "Second"},
       "ScaleOut": {"visuals": "Initial", "duration": 1},
       "ResourceDropper": {"dropCenter": ".", "entries": [{"resource": "Settings/_TW/Resources/Water", "quantity": 3}]}},
      {"name": "Flock", "template": "World/Flock", "uid": "flock", "position": [32, 0, -32],
       "BlockMaster": {"targets": ["Prize"]}},
      {"name": "Rack", "template": "World/Tappable", "uid": "rack", "position": [-36, 0, 0], "Shelf": {},
       "ResourceContainer": {"resources": [{"resourceType": "Settings/_TW/Resources/Water", "quantity": 1}]}},
      {"name": "Relic", "template": "World/Tappable", "uid": "relic", "position": [-36, 0, -10],
       "MetaContainer": {"interactionName": "Relic", "resource": "Settings/_TW/Resources/Egg"}},
      {"name": "Loner", "template": "World/Tappable", "uid": "loner", "position": [-36, 0, -20],
       "DinoHunted": {"interactionName": "Loner", "dropResource": "Settings/_TW/Resources/Food", "pawnAttackPoint": ".",
                      "pawnHarvestPoint": ".", "deathAnimation": ".", "decayAnimation": "."},
       "ScaleOut": {"visuals": "Initial", "duration": 1}, "UnlockBehaviour": {}, "BlockMaster": {"targets": ["Lair"]}},
      {"name": "Lair", "template": "World/Pile", "uid": "lair", "position": [-36, 0, -30], "BlockSlave": {}},
      {"name": "Prize", "template": "World/Pile", "uid": "prize", "position": [36, 0, -24], "BlockSlave": {}}]},
    {"name": "Second", "uid": "second", "Zone": {"eventName": "Second"},
     "Context": {}, "ZoneInstaller": {}, "ContainersInstaller": {}, "children": [
      {"name": "Beyond", "template": "World/Pile", "uid": "beyond", "position": [0, 0, 50]}]}]}]})";

/// The whole game in a small city. Its loot is water, which the camp cannot store, so nobody tidies it away.
class WorldTest : public CampTest {
 protected:
  // gtest builds the fixture before it calls `SetUp` and the test body, so the layout is in place
  // by then.
  WorldTest() { assets.Write("Game/City.json", kCity); }

  // Finds the first T whose owner has this name, so a name must be unique among the objects that
  // carry a T. A wrong name throws instead of giving null, which ends the test at once.
  template <class T>
  static T& Placed(std::string_view name) {
    for (T* candidate : FindAllInScenes<T>(Among::All)) {
      if (candidate->Owner().name == name) return *candidate;
    }
    throw std::runtime_error("There is no such object");
  }

  // Measured from (0, 0, 30), the spot of `Home` in the layout.
  static bool CanWalkTo(Vec3 point) { return NavSurface::Current()->CanReach({0, 0, 30}, point); }
  // A span does not own its items, so the tests ask for it anew after spawning or restarting.
  std::span<const Ref<Pickable>> Loot() { return Get<World>().GetPickables().OfResource(Named("Water")); }
  KeysStorage& Keys() { return Camp().GetKeysStorage(); }
};

TEST_F(WorldTest, OutlinesAndTapsSayWhatEachThingWaitsFor) {
  const struct {
    const char* name;
    OutlineColor outline;
    bool ignored;
    const char* text;
    bool acceptable;
  } cases[] = {
      {"Heap", White, false, "Scavenging", true},
      {"Timber", Red, false, "Chainsaw Level 1", false},
      {"Gate", Red, false, "Car Key: 1", false},
      {"Guarded", Red, true},
      {"Buried", None, true},
      {"Stock", None, true},
      {"Beyond", None, true},
  };
  // The ignored cases leave `text` null, and the `continue` keeps it from being compared.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    auto& object = Placed<AWorldObject>(expected.name);
    EXPECT_EQ(object.GetColor(), expected.outline);
    const auto interaction = object.Owner().Get<IClickable>().GetInteraction();
    EXPECT_EQ(interaction->ignore, expected.ignored);
    if (expected.ignored) continue;
    const Phrase text = interaction->ContentText();
    // The pattern is known only when the test runs, so fmt has to be told to skip its check at
    // compile time.
    EXPECT_EQ(fmt::format(fmt::runtime(text.pattern), text.subject, text.number), expected.text);
    EXPECT_EQ(interaction->acceptAction != nullptr, expected.acceptable);
  }

  game->Run(2);
  // The heap stands at x = 10 and the pile it guards at x = -30, so the camera has gone to the
  // guard and not to the guarded pile.
  EXPECT_NEAR(Get<LevelCamera>().TargetPosition().x, 10, 0.1f) << "A tap on the guarded pile shows its guard";

  // Meets the two open conditions: the gate lacked one car key, and the stock stood in a closed
  // building.
  Keys().Add(Named("CarKey"));
  Placed<Building>("Shop").Open();
  for (const char* name : {"Gate", "Stock"}) EXPECT_EQ(Placed<AWorldObject>(name).GetColor(), White) << name;
}

TEST_F(WorldTest, AZoneWithAContextHasItsOwnBlockeesAndInteractions) {
  Container& own = *Placed<Zone>("Second").Owner().NearestContainer();
  // The match is exact: of the blockees only the one inside the second zone may turn up, though
  // the first zone has some of its own.
  EXPECT_THAT(own.ResolveAll<IZoneBlocked>(), testing::ElementsAre(&Placed<Pile>("Beyond")));
  EXPECT_NE(&own.Resolve<InteractionService>(), &Get<InteractionService>());
}

TEST_F(WorldTest, ATappedPileIsSpilledAndThenNeitherBlocksNorTakesTaps) {
  // The heap's own obstacle covers this point, so it becomes reachable only once the heap stops
  // blocking the ground.
  EXPECT_FALSE(CanWalkTo({10, 0, 32}));
  game->TouchObject("Heap");
  game->Run(1);
  game->Press("INTERACT");
  // From the accepted order until the pile is open, the outline blinks and further taps are
  // ignored.
  EXPECT_EQ(FindObjectTarget("Heap")->outline, YellowBlinking);
  EXPECT_TRUE(Placed<Pile>("Heap").GetInteraction()->ignore);
  ASSERT_TRUE(game->RunUntil([&] { return Placed<Pile>("Heap").IsOpen(); }, 60));

  const auto expectCleared = [&] {
    // The heap holds 5 water. The same count after the restart shows that the loot is neither lost
    // nor dropped twice.
    EXPECT_EQ(Loot().size(), 5u);
    EXPECT_TRUE(CanWalkTo({10, 0, 32}));
    EXPECT_FALSE(FindObjectTarget("Heap"));
    // The heap was the guard of one and hid the other, so both wait for a tap once it is gone.
    for (const char* name : {"Guarded", "Buried"}) EXPECT_EQ(FindObjectTarget(name)->outline, White) << name;
  };
  Restart();  // While it is still shrinking away.
  expectCleared();
  Placed<Pile>("Timber").Remove();
  game->Run(1);
  EXPECT_FALSE(Placed<Pile>("Timber").Owner().FindChild("Initial")->IsActive());
}

TEST_F(WorldTest, ItemsLandWherePawnsCanFetchThem) {
  Pickables& pickables = Get<World>().GetPickables();
  // Neither point can be walked to: one lies under the heap's obstacle, the other beyond the wall
  // while the gate is shut.
  const Vec3 insideThePile(10, 0, 32), behindTheWall(20, 0, 41);
  for (const Vec3& origin : {insideThePile, behindTheWall})
    pickables.BurstSpawn(Named("Water"), 10, origin, 0.8f);

  ASSERT_EQ(Loot().size(), 20u);
  // Gives the items time to land. After it each object must stand where its `Position()` says,
  // which may differ while it flies.
  game->Run(1);
  for (const Ref<Pickable>& item : Loot()) {
    EXPECT_TRUE(CanWalkTo(item->Position()));
    EXPECT_LT(glm::distance(item->Owner().Position(), item->Position()), 0.01f);
    // Being reachable is not enough: an item must also lie within 4 metres of one of the two
    // origins.
    EXPECT_LT(std::min(glm::distance(item->Position(), insideThePile),
                       glm::distance(item->Position(), behindTheWall)),
              4);
  }

  // Each round claims the item it finds, so the next round finds another, and 20 rounds use up all
  // 20. Claims are not kept over the restart, so all of them are free again after it.
  for (int i = 0; i < 20; ++i) pickables.FindClosestFree(insideThePile, Named("Water"))->Claim();
  EXPECT_FALSE(pickables.HasFreeOfResource(Named("Water")));
  Restart();
  EXPECT_EQ(std::ranges::count_if(Loot(), &Pickable::IsFree), 20);
}

TEST_F(WorldTest, AShelfOpensOnceAndKeepsWhatWasOnlyClaimed) {
  int unlockings = 0;
  LockedShelf& shelf = Placed<LockedShelf>("Shelf");
  const Connection counting = shelf.UnlockedEvent.Subscribe([&] { ++unlockings; });
  // The second call must do nothing, or the event would be counted twice.
  shelf.Unlock();
  shelf.Unlock();
  EXPECT_EQ(unlockings, 1);

  // Claims all 9 units, so the shelf has nothing free to offer, although nothing has left it yet.
  shelf.GetContainer().Claim(Named("Water"), 9);
  EXPECT_FALSE(Get<World>().TryFindClosestFreeShelvedResource(Named("Water"), Vec3(0)));
  // Only these 4 units are really taken. After the restart 9 - 4 = 5 remain, and the claim on the
  // others is gone.
  shelf.DeductLootProcess(shelf.IssueLootProcess(Named("Water"), 4));

  Restart();
  const LockedShelf* found = Get<World>().TryFindClosestFreeShelvedResource(Named("Water"), Vec3(0));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetContainer().Count(Named("Water"), false), 5);
  EXPECT_EQ(found->GetColor(), Yellow);
}

TEST_F(WorldTest, ImpossibleSavedAmountsAreClamped) {
  // The saved figure is the amount taken, not the amount left. Taking 500 from a shelf of 9 is cut
  // to 9, so the container comes back empty and exactly one error is logged.
  const ResourceContainer& container = Placed<ResourceContainer>("Shelf");
  Get<ResourceContainersSave>()
      .TryGetContainerSave(container.ID().Value())
      ->SetEntryQuantity(container.AllResources()[0].ID().Value(), 500);

  Restart();
  EXPECT_TRUE(Placed<ResourceContainer>("Shelf").IsEmpty());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("took 500")));
}

TEST_F(WorldTest, AUnitThatNeverArrivesIsBackInItsContainer) {
  // The container stays without an outline while the heap hides it, so the heap has to go first.
  Placed<Pile>("Heap").Remove();
  // Tries both ways in which a loan can fail: a release, and a restart in the middle of it. The
  // container is looked up in each round and once more after the restart.
  for (const bool byRestart : {false, true}) {
    auto& nest = Placed<KeyResourceContainer>("Buried");
    nest.Loan(nest.Claim());
    EXPECT_FALSE(FindObjectTarget("Buried"));
    byRestart ? Restart() : nest.Release();
    EXPECT_TRUE(FindObjectTarget("Buried"));
    EXPECT_TRUE(Placed<KeyResourceContainer>("Buried").IsFree());
  }
}

TEST_F(WorldTest, WhatNoPawnWorksOnYetTakesOrdersAndKeepsNobodyFromHauling) {
  EXPECT_EQ(Placed<AWorldObject>("Rack").GetColor(), Yellow);
  // The camp may have tasks of its own, so the test compares with this count and not with zero.
  const size_t standingTasks = Get<TasksService>().TasksList().size();
  for (const char* name : {"Relic", "Loner"}) {
    // Accepting the order adds a task but changes neither the outline nor the interaction, because
    // no pawn has begun on it.
    Placed<AClickable<>>(name).GetInteraction()->acceptAction();
    EXPECT_FALSE(Placed<AClickable<>>(name).GetInteraction()->ignore) << name;
    EXPECT_EQ(Placed<AWorldObject>(name).GetColor(), White) << name;
  }
  Pickables& pickables = Get<World>().GetPickables();
  pickables.Add(Named("Wood"), {0, 0, 30});
  // The wood must be hauled off although two orders are waiting. Afterwards the task list is
  // longer by just those two.
  EXPECT_TRUE(game->RunUntil([&] { return pickables.OfResource(Named("Wood")).empty(); }, 60));
  EXPECT_EQ(Get<TasksService>().TasksList().size(), standingTasks + 2);

  MetaContainer& relic = Placed<MetaContainer>("Relic");
  // Finishes both orders directly, without waiting for pawns. Their tasks must then leave the
  // list, and after the restart neither object may offer itself again.
  relic.ApplyLoan(relic.Claim());
  DinoHunted& loner = Placed<DinoHunted>("Loner");
  loner.StartHunt();
  EXPECT_EQ(loner.GetColor(), YellowBlinking);
  loner.ApplyHunt();
  loner.RemoveCorpse();
  game->Run(0.1f);
  EXPECT_EQ(Get<TasksService>().TasksList().size(), standingTasks);

  Restart();
  for (const char* name : {"Relic", "Loner"}) EXPECT_FALSE(FindObjectTarget(name)) << name;
  // The loner guarded the lair, and its end has to be remembered as well.
  EXPECT_FALSE(Placed<BlockSlave>("Lair").IsBlocked());
}

class ObstacleRestartTest : public WorldTest, public testing::WithParamInterface<float> {};

TEST_P(ObstacleRestartTest, LeavesItUntouchedOrFinished) {
  Keys().Add(Named("CarKey"));
  Obstacle& gate = Placed<Obstacle>("Gate");
  gate.GetInteraction()->acceptAction();
  // A negative moment stops as soon as the gate is claimed but still shut. The others wait until
  // it is open and then run that many seconds on.
  const bool opens = GetParam() >= 0;
  ASSERT_TRUE(game->RunUntil([&] { return opens ? gate.IsOpen() : !gate.IsFree(); }, 60));
  if (opens) game->Run(GetParam());

  // The second restart loads what the first one left behind, so a reward or key that is granted
  // again at loading would show up here.
  for (int restarts = 0; restarts < 2; ++restarts) {
    Restart();
    EXPECT_EQ(Placed<Zone>("Second").IsOpen(), opens);
    EXPECT_EQ(Get<World>().GetLastOpenZoneIndex(), opens ? 1 : 0);
    // This point lies past the gate, so it can be reached only if the gate no longer blocks the
    // way.
    EXPECT_EQ(CanWalkTo({0, 0, 45}), opens);
    EXPECT_EQ(FindObjectTarget("Gate").has_value(), !opens);
    EXPECT_EQ(FindObjectTarget("Beyond")->outline, opens ? White : None);
    EXPECT_EQ(Loot().size(), opens ? 3u : 0u);
    // The key is spent only if the gate opened. An interrupted order gives its claim back, so the
    // one key is free again.
    EXPECT_EQ(Keys().GetUnclaimedQuantity(Named("CarKey")), opens ? 0 : 1);
  }
}

// Seconds into its set piece of one second; before it when negative.
INSTANTIATE_TEST_SUITE_P(Moments, ObstacleRestartTest, testing::Values(-1.0f, 0.0f, 0.5f, 2.0f));

TEST_F(WorldTest, AZoneIsSavedAsSoonAsItOpens) {
  Keys().Add(Named("CarKey"));
  game->TouchObject("Gate");
  game->Run(1);
  game->Press("INTERACT");
  ASSERT_TRUE(game->RunUntil([] { return Placed<Zone>("Second").IsOpen(); }, 60));
  // The save has to happen within these steps, as saving is paused right after them.
  game->Step(2);
  // Killed long before the next save that comes every 25 seconds, with none on the way out.
  Get<NastySaver>().savingPaused = true;
  Restart();
  EXPECT_TRUE(Placed<Zone>("Second").IsOpen());
}

TEST_F(WorldTest, AFlockGuardsAgainAfterARestartUntilItsLastCorpseIsGone) {
  // Kills the whole flock. The loop ends when no target is left, so the damage must be enough to
  // take each raptor out of the targets. The flock is looked up inside, which lets the same lambda
  // serve after a restart.
  const auto hunt = [&] {
    const std::shared_ptr<Hunt> fight = Placed<DinoFlock>("Flock").StartHunt();
    while (Raptor* raptor = fight->TryGetNextTarget()) raptor->Damage(1000);
    EXPECT_FALSE(Placed<BlockSlave>("Prize").IsBlocked());
  };
  // Won, but with no corpse removed: after the restart the flock counts as not hunted and guards
  // the prize again.
  hunt();
  Restart();
  EXPECT_FALSE(Placed<DinoFlock>("Flock").WasHunted());
  EXPECT_TRUE(Placed<BlockSlave>("Prize").IsBlocked());

  // One corpse is removed this time. One raptor is left after the restart, and it is enough to
  // keep the prize blocked.
  hunt();
  FindInScenes<Raptor>()->RemoveCorpse();
  Restart();
  EXPECT_TRUE(Placed<BlockSlave>("Prize").IsBlocked());
  EXPECT_EQ(FindAllInScenes<Raptor>().size(), 1) << "A corpse that was removed stays gone";

  hunt();
  // Removes the last corpse. The flock counts as harvested only after the decay, yet a restart
  // before that must still load it as harvested.
  FindInScenes<Raptor>()->RemoveCorpse();
  EXPECT_FALSE(Placed<DinoFlock>("Flock").WasHarvested()) << "Not before the corpse has decayed";
  Restart();
  EXPECT_TRUE(Placed<DinoFlock>("Flock").WasHarvested());
  EXPECT_FALSE(Placed<BlockSlave>("Prize").IsBlocked());
  EXPECT_FALSE(FindObjectTarget("Flock"));
  EXPECT_FALSE(FindInScenes<Raptor>());
}

}  // namespace
}  // namespace Corvane::Tarnwick
