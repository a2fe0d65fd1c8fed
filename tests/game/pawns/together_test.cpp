/*
 * Has several pawns finish unlocking one object together, and checks that it opens and announces
 * itself once. The city's shelf and building both name a counting component as their opening
 * animation, so each opening leaves an entry in its list. The fixture gives every pawn a grinder
 * of its own, because with a shared tool they could not all work at the same time. Opening both
 * objects again by hand must then add nothing.
 */
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "game/pawns/body/equipment.h"
#include "game/world/objects/building.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/parts/animation.h"
#include "game/world/parts/unlock_behaviour.h"
#include "tests/game/pawns/pawns_game.h"

namespace Corvane::Tarnwick {
namespace {

/// Counts its plays, and how many were at work on its object as each began.
class CountedSetPiece : public Component, public IAnimation {
 public:
  Coroutine PlayRoutine() override {
    // The set piece hangs directly under the object it belongs to, so the parent's unlock work is
    // the one being finished.
    workersAtPlays.push_back(Owner().Parent()->Get<UnlockBehaviour>().Work().CurrentWorkers());
    co_return;
  }

  std::vector<int> workersAtPlays;

  FIELDS(CountedSetPiece, (Component), (), ());
};

/// A shelf and a building that any number may work at.
constexpr std::string_view kCity = R"({
  "World": {"pickableHolder": "Pickables", "interactiveRoot": "Zones", "homePoint": "Home"},
  "NavSurface": {"areas": [[-40, -40, 40, 50]]},
  "children": [{"name": "Home", "position": [0, 0, 26]}, {"name": "Pickables"}, {"name": "Zones", "children": [
    {"name": "Zone", "uid": "zone", "Zone": {"unlockedOnStart": true}, "children": [
      {"name": "Shelf", "template": "World/Shelves/ShopShelf", "uid": "shelf", "position": [-8, 0, 30],
       "LockedShelf": {"openAnimation": "Set Piece"}, "UnlockBehaviour": {"unlockWork": {"maxWorkers": 0}},
       "children": [{"name": "Set Piece", "CountedSetPiece": {}}]},
      {"name": "Shop", "template": "World/Buildings/Grocery", "uid": "shop", "position": [8, 0, 36],
       "Building": {"openAnimation": "Set Piece"}, "UnlockBehaviour": {"unlockWork": {"maxWorkers": 0}},
       "children": [{"name": "Set Piece", "CountedSetPiece": {}}]}]}]}]})";

/// Pawns each with a grinder of their own, in that city.
class Together : public PawnsGame {
 protected:
  Together() {
    assets.Write("Game/City.json", kCity);
    // The city names this component by type, so the type has to be registered before the scene
    // loads.
    prepare = [](Engine&) { Resources::Current().Types().Add<CountedSetPiece>(); };
  }

  void SetUp() override {
    PawnsGame::SetUp();
    Grant({"Tent#2", "Workbench#1", "Grinder#1"});
    ASSERT_TRUE(game->RunUntil([] { return AllPawns().size() >= 2; }, 60));
    for (const Ref<Pawn>& pawn : AllPawns()) pawn->GetEquipment().Equip(Level("Grinder#1")->Craftable());
  }

  static const std::vector<int>& Plays(const std::string& name) {
    return InCity<CountedSetPiece>(name + "/Set Piece").workersAtPlays;
  }
};

TEST_F(Together, AShelfOrBuildingThatTwoFinishAtOnceOpensAndTellsOfItOnce) {
  int unlockings = 0;
  const Connection counting = InCity<LockedShelf>("Shelf").UnlockedEvent.Subscribe([&] { ++unlockings; });
  for (const std::string name : {"Shelf", "Shop"}) {
    Order(name);
    ASSERT_TRUE(game->RunUntil([&] { return !Plays(name).empty(); }, 120)) << name;
    // Leaves time for a late second play to show up.
    game->Run(5);
    // One element means one play, and at least two workers at that moment prove that the finish
    // was shared.
    EXPECT_THAT(Plays(name), testing::ElementsAre(testing::Ge(2))) << name;
  }
  EXPECT_EQ(unlockings, 1);

  // As one who had not seen it open would.
  InCity<Building>("Shop").Open();
  InCity<LockedShelf>("Shelf").Unlock();
  game->Run(1);
  // One play each, 1 + 1, as before the calls above.
  EXPECT_EQ(Plays("Shop").size() + Plays("Shelf").size(), 2);
  EXPECT_EQ(unlockings, 1);
}

}  // namespace
}  // namespace Corvane::Tarnwick
