#include "game/world/world.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "framework/core/flow/scene_names.h"
#include "framework/core/utils/preference_stored_value.h"
#include "game/base/base.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/environment_save.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/dinos/raptor.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/meta_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/zone.h"
#include "tests/drive/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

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
    {"name": "Second", "uid": "second", "Zone": {"eventName": "Second"}, "children": [
      {"name": "Beyond", "template": "World/Pile", "uid": "beyond", "position": [0, 0, 50]}]}]}]})";

/// The whole game in a small city. Its loot is water, which the camp cannot store, so nobody tidies it away.
class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    assets.Write("Game/City.json", kCity);
    assets.Write("Game/Tutorial.json", "{}");
    Restart();
  }

  void Restart() {
    driver.reset();
    DriverSetup setup{.dataFolder = data.Path(),
                      .prepare = [](Engine&) { PreferenceStoredValue<bool>("GdprUserConsent", true); }};
    setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
    driver.emplace(setup);
    if (!driver->RunUntil([&] { return driver->SceneName() == SceneNames::kGame; }, 30)) {
      throw std::runtime_error("The game did not start");
    }
    driver->Run(1);
  }

  template <class T>
  T& Named(std::string_view name) {
    for (T* candidate : FindAllInScenes<T>(Among::All)) {
      if (candidate->Owner().name == name) return *candidate;
    }
    throw std::runtime_error("There is no such object");
  }

  template <class T>
  T& Service() {
    return FindInScenes<World>()->Owner().NearestContainer()->Resolve<T>();
  }

  static const Resource* ResourceNamed(const std::string& name) {
    return &Resources::Current().Load<Resource>("Settings/_TW/Resources/" + name);
  }

  static bool CanWalkTo(Vec3 point) { return NavSurface::Current()->CanReach({0, 0, 30}, point); }
  std::span<const Ref<Pickable>> Loot() {
    return Service<World>().GetPickables().OfResource(ResourceNamed("Water"));
  }
  KeysStorage& Keys() { return Service<Base>().GetKeysStorage(); }

  LogCapture log;
  TempFolder assets;
  TempFolder data;
  std::optional<Driver> driver;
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
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    auto& object = Named<AWorldObject>(expected.name);
    EXPECT_EQ(object.GetColor(), expected.outline);
    const auto interaction = object.Owner().Get<IClickable>().GetInteraction();
    EXPECT_EQ(interaction->ignore, expected.ignored);
    if (expected.ignored) continue;
    EXPECT_EQ(interaction->ContentText(), expected.text);
    EXPECT_EQ(interaction->acceptAction != nullptr, expected.acceptable);
  }

  driver->Run(2);
  EXPECT_NEAR(Service<LevelCamera>().TargetPosition().x, 10, 0.1f)
      << "A tap on the guarded pile shows its guard";

  Keys().Add(ResourceNamed("CarKey"));
  Named<Building>("Shop").Open();
  for (const char* name : {"Gate", "Stock"}) EXPECT_EQ(Named<AWorldObject>(name).GetColor(), White) << name;
}

TEST_F(WorldTest, ATappedPileIsSpilledAndThenNeitherBlocksNorTakesTaps) {
  EXPECT_FALSE(CanWalkTo({10, 0, 32}));
  driver->TouchObject("Heap");
  driver->Run(1);
  driver->Press("INTERACT");
  EXPECT_EQ(FindObjectTarget("Heap")->outline, YellowBlinking);
  EXPECT_TRUE(Named<Pile>("Heap").GetInteraction()->ignore);
  ASSERT_TRUE(driver->RunUntil([&] { return Named<Pile>("Heap").IsOpen(); }, 60));

  const auto expectCleared = [&] {
    EXPECT_EQ(Loot().size(), 5u);
    EXPECT_TRUE(CanWalkTo({10, 0, 32}));
    EXPECT_FALSE(FindObjectTarget("Heap"));
    for (const char* name : {"Guarded", "Buried"}) EXPECT_EQ(FindObjectTarget(name)->outline, White) << name;
  };
  Restart();  // While it is still shrinking away.
  expectCleared();
  Named<Pile>("Timber").Remove();
  driver->Run(1);
  EXPECT_FALSE(Named<Pile>("Timber").Owner().FindChild("Initial")->IsActive());
}

TEST_F(WorldTest, ItemsLandWherePawnsCanFetchThem) {
  Pickables& pickables = Service<World>().GetPickables();
  const Vec3 insideThePile(10, 0, 32), behindTheWall(20, 0, 41);
  for (const Vec3& origin : {insideThePile, behindTheWall})
    pickables.BurstSpawn(ResourceNamed("Water"), 10, origin, 0.8f);

  ASSERT_EQ(Loot().size(), 20u);
  driver->Run(1);
  for (const Ref<Pickable>& item : Loot()) {
    EXPECT_TRUE(CanWalkTo(item->Position()));
    EXPECT_LT(glm::distance(item->Owner().Position(), item->Position()), 0.01f);
    EXPECT_LT(std::min(glm::distance(item->Position(), insideThePile),
                       glm::distance(item->Position(), behindTheWall)),
              4);
  }

  for (int i = 0; i < 20; ++i) pickables.FindClosestFree(insideThePile, ResourceNamed("Water"))->Claim();
  EXPECT_FALSE(pickables.HasFreeOfResource(ResourceNamed("Water")));
  Restart();
  EXPECT_EQ(std::ranges::count_if(Loot(), &Pickable::IsFree), 20);
}

TEST_F(WorldTest, AShelfOpensOnceAndKeepsWhatWasOnlyClaimed) {
  int unlockings = 0;
  LockedShelf& shelf = Named<LockedShelf>("Shelf");
  const Connection counting = shelf.UnlockedEvent.Subscribe([&] { ++unlockings; });
  shelf.Unlock();
  shelf.Unlock();
  EXPECT_EQ(unlockings, 1);

  shelf.GetContainer().Claim(ResourceNamed("Water"), 9);
  EXPECT_FALSE(Service<World>().TryFindClosestFreeShelvedResource(ResourceNamed("Water"), Vec3(0)));
  shelf.DeductLootProcess(shelf.IssueLootProcess(ResourceNamed("Water"), 4));

  Restart();
  const LockedShelf* found =
      Service<World>().TryFindClosestFreeShelvedResource(ResourceNamed("Water"), Vec3(0));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetContainer().Count(ResourceNamed("Water"), false), 5);
  EXPECT_EQ(found->GetColor(), Yellow);
}

TEST_F(WorldTest, ImpossibleSavedAmountsAreClamped) {
  const ResourceContainer& container = Named<ResourceContainer>("Shelf");
  Service<ResourceContainersSave>()
      .TryGetContainerSave(container.ID().Value())
      ->SetEntryQuantity(container.AllResources()[0].ID().Value(), 500);

  Restart();
  EXPECT_TRUE(Named<ResourceContainer>("Shelf").IsEmpty());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("took 500")));
}

TEST_F(WorldTest, AUnitThatNeverArrivesIsBackInItsContainer) {
  Named<Pile>("Heap").Remove();
  for (const bool byRestart : {false, true}) {
    auto& nest = Named<KeyResourceContainer>("Buried");
    nest.Loan(nest.Claim());
    EXPECT_FALSE(FindObjectTarget("Buried"));
    byRestart ? Restart() : nest.Release();
    EXPECT_TRUE(FindObjectTarget("Buried"));
    EXPECT_TRUE(Named<KeyResourceContainer>("Buried").IsFree());
  }
}

TEST_F(WorldTest, WhatNoPawnWorksOnYetTakesOrdersAndKeepsNobodyFromHauling) {
  EXPECT_EQ(Named<AWorldObject>("Rack").GetColor(), Yellow);
  const size_t standingTasks = Service<TasksService>().TasksList().size();
  for (const char* name : {"Relic", "Loner"}) {
    Named<AClickable<>>(name).GetInteraction()->acceptAction();
    EXPECT_FALSE(Named<AClickable<>>(name).GetInteraction()->ignore) << name;
    EXPECT_EQ(Named<AWorldObject>(name).GetColor(), White) << name;
  }
  Pickables& pickables = Service<World>().GetPickables();
  pickables.Add(ResourceNamed("Wood"), {0, 0, 30});
  EXPECT_TRUE(driver->RunUntil([&] { return pickables.OfResource(ResourceNamed("Wood")).empty(); }, 60));
  EXPECT_EQ(Service<TasksService>().TasksList().size(), standingTasks + 2);

  MetaContainer& relic = Named<MetaContainer>("Relic");
  relic.ApplyLoan(relic.Claim());
  DinoHunted& loner = Named<DinoHunted>("Loner");
  loner.StartHunt();
  EXPECT_EQ(loner.GetColor(), YellowBlinking);
  loner.ApplyHunt();
  loner.RemoveCorpse();
  driver->Run(0.1f);
  EXPECT_EQ(Service<TasksService>().TasksList().size(), standingTasks);

  Restart();
  for (const char* name : {"Relic", "Loner"}) EXPECT_FALSE(FindObjectTarget(name)) << name;
  EXPECT_FALSE(Named<BlockSlave>("Lair").IsBlocked());
}

class ObstacleRestartTest : public WorldTest, public testing::WithParamInterface<float> {};

TEST_P(ObstacleRestartTest, LeavesItUntouchedOrFinished) {
  Keys().Add(ResourceNamed("CarKey"));
  Obstacle& gate = Named<Obstacle>("Gate");
  gate.GetInteraction()->acceptAction();
  const bool opens = GetParam() >= 0;
  ASSERT_TRUE(driver->RunUntil([&] { return opens ? gate.IsOpen() : !gate.IsFree(); }, 60));
  if (opens) driver->Run(GetParam());

  for (int restarts = 0; restarts < 2; ++restarts) {
    Restart();
    EXPECT_EQ(Named<Zone>("Second").IsOpen(), opens);
    EXPECT_EQ(Service<World>().GetLastOpenZoneIndex(), opens ? 1 : 0);
    EXPECT_EQ(CanWalkTo({0, 0, 45}), opens);
    EXPECT_EQ(FindObjectTarget("Gate").has_value(), !opens);
    EXPECT_EQ(FindObjectTarget("Beyond")->outline, opens ? White : None);
    EXPECT_EQ(Loot().size(), opens ? 3u : 0u);
    EXPECT_EQ(Keys().GetUnclaimedQuantity(ResourceNamed("CarKey")), opens ? 0 : 1);
  }
}

// Seconds into its set piece of one second; before it when negative.
INSTANTIATE_TEST_SUITE_P(Moments, ObstacleRestartTest, testing::Values(-1.0f, 0.0f, 0.5f, 2.0f));

TEST_F(WorldTest, AFlockGuardsAgainAfterARestartUntilItsLastCorpseIsGone) {
  const auto hunt = [&] {
    const std::shared_ptr<Hunt> fight = Named<DinoFlock>("Flock").StartHunt();
    while (Raptor* raptor = fight->TryGetNextTarget()) raptor->Damage(1000);
    EXPECT_FALSE(Named<BlockSlave>("Prize").IsBlocked());
  };
  hunt();
  Restart();
  EXPECT_FALSE(Named<DinoFlock>("Flock").WasHunted());
  EXPECT_TRUE(Named<BlockSlave>("Prize").IsBlocked());

  hunt();
  const std::vector<Raptor*> raptors = FindAllInScenes<Raptor>();
  raptors.front()->RemoveCorpse();
  raptors.front()->RemoveCorpse();
  ASSERT_TRUE(driver->RunUntil([&] { return Named<DinoFlock>("Flock").WasHarvested(); }, 120));
  for (const Raptor* raptor : raptors) EXPECT_FALSE(raptor->Owner().IsActiveSelf());

  Restart();
  EXPECT_TRUE(Named<DinoFlock>("Flock").WasHarvested());
  EXPECT_FALSE(Named<BlockSlave>("Prize").IsBlocked());
  EXPECT_FALSE(FindObjectTarget("Flock"));
  EXPECT_FALSE(FindInScenes<Raptor>());
}

}  // namespace
}  // namespace Corvane::Tarnwick
