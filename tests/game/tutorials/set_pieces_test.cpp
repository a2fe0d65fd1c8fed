/*
 * Plays shipped set pieces in a small generated city and checks what they leave behind: whether
 * the way is open, which look shows, what lies on the ground. Stage writes the city and starts the
 * game, Begin sets the piece off, and the checks look the piece up afresh through Piece, so they
 * also hold after a restart. Gates share one parameterised suite, which plays them to the end or
 * quits them at several moments. FramingTest instead plays two gates of the shipped city and
 * watches the camera.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/cameras/operator.h"
#include "game/tutorials/set_pieces/set_piece.h"
#include "game/ui/game_ui.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/objects/building.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/world.h"
#include "game/world/zone.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

/// One shipped template east of the camp, turned by a quarter. A gate stands in the only gap of a wall.
class SetPieceTest : public CampTest {
 protected:
  // Starts nothing, because the template differs by test: the game starts in Stage, once the
  // assets are written.
  void SetUp() override {}

  // Has to run before Piece, Begin or any check. With isGate the piece also gets the wall and a
  // blocker aimed at the zone Far.
  void Stage(std::string_view templatePath, bool isGate, int yaw = 90) {
    assets.Write("Game/Tutorial.json", "{}");
    // Doubled braces come out as single ones; the three bare pairs take yaw, templatePath and the
    // gate part, in that order. The gate part is an argument and not format text, so its own
    // braces are written once.
    assets.Write("Game/City.json", fmt::format(R"({{
      "World": {{"pickableHolder": "Pickables", "interactiveRoot": "Zones", "homePoint": "Home"}},
      "NavSurface": {{"areas": [[-64, -64, 64, 64]]}},
      "children": [{{"name": "Home", "position": [0, 0, 20]}}, {{"name": "Pickables"}}, {{"name": "Zones", "children": [
        {{"name": "Near", "uid": "near", "Zone": {{"unlockedOnStart": true}}, "rotation": {}, "children": [
          {{"name": "Piece", "template": "{}", "uid": "piece", "position": [0, 0, 45] {}}}]}},
        {{"name": "Far", "uid": "far", "Zone": {{}}}}]}}]}})",
                                               yaw, templatePath, isGate ? kGateInAWall : ""));
    Restart();
  }

  static Object& Piece() { return *Get<World>().Owner().FindChild("Zones/Near/Piece"); }
  static bool Shows(std::string_view path) { return Piece().FindChild(path)->IsActive(); }
  // Sets out from where Home stands. The target is in the piece's own space, so {0, 0, 16} is the
  // same spot behind the gate at any yaw.
  static bool CanWalkTo(Vec3 local) {
    return NavSurface::Current()->CanReach({0, 0, 20}, Piece().TransformPoint(local));
  }

  /// Returns in the frame in which the set piece starts. An obstacle is opened by a pawn, as in play.
  void Begin(const char* key) {
    if (!key) return Piece().Get<Pile>().Remove();
    Get<Base>().GetKeysStorage().Add(Named(key));
    Obstacle& obstacle = Piece().Get<Obstacle>();
    obstacle.GetInteraction()->acceptAction();
    ASSERT_TRUE(game->RunUntil([&] { return obstacle.IsOpen(); }, 60));
  }

 private:
  // Begins with a comma because it continues the Piece object after its position. ExpectFinished
  // later looks for Far to be open.
  static constexpr std::string_view kGateInAWall = R"(, "ZoneBlocker": {"target": "Far"},
      "children": [{"name": "Walls", "NavBlock": {"blocks": [[-34.5, 0, 60, 0.5], [34.5, 0, 60, 0.5]]}}])";
};

struct Gate {
  const char* name;
  /// None for a pile.
  const char* key;
  size_t droppedUnits;
  /// When to quit; before the last of them the set piece is over.
  std::vector<float> moments;
  /// The look that shows once it has played; a restart shows `Final`. That is `Final` after a set piece that
  /// swaps models, and after a pile's, since the pile then takes its final look. The barricade's set piece
  /// swaps none: its wall falls inside `Initial`.
  std::string_view lastLook = "Final";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Gate's namespace;
// failures then print the name instead of raw bytes.
void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.name; }

class GateTest : public SetPieceTest, public testing::WithParamInterface<Gate> {
 protected:
  void SetUp() override { Stage(fmt::format("SetPieces/{}", GetParam().name), /*isGate=*/true); }

  /// The least width in metres that the 8 m road has anywhere along the staging.
  static float NarrowestWay() {
    constexpr float kStep = 0.1f;
    NavSurface& ground = *NavSurface::Current();
    float narrowest = INFINITY;
    for (float z = -14; z <= 14; z += 0.5f) {
      float widest = 0, run = 0;
      // Samples stand for the centre of a walker, which keeps a clearance away from the road's
      // edges; that margin is added back on both sides below. With a clearance of 0.5, x runs from
      // -3.5 to 3.5, an open slice has about 71 hits, and the width reads 7.1 + 1 = 8.1 m.
      for (float x = ground.Clearance() - 4; x <= 4 - ground.Clearance(); x += kStep) {
        // A blocked sample sets the run back to zero, so two lanes beside a wreck are not added
        // up; the wider one counts.
        run = ground.SamplePosition(Piece().TransformPoint({x, 0, z}), kStep) ? run + kStep : 0;
        widest = std::max(widest, run);
      }
      // A slice without a walkable sample still yields twice the clearance, so a limit compared
      // with the result must be larger than that.
      narrowest = std::min(narrowest, widest + 2 * ground.Clearance());
    }
    return narrowest;
  }

  /// The camp has no storages yet, so nothing is tidied away.
  static size_t UnitsOnTheGround() {
    size_t units = 0;
    for (const char* name : {"Wood", "Steel", "Food"})
      units += Get<World>().GetPickables().OfResource(Named(name)).size();
    return units;
  }

  // Serves both at the end of the play and after a restart. The units must match exactly: a second
  // payout would leave 28 on the ground instead of 14.
  static void ExpectFinished() {
    EXPECT_TRUE(Get<World>().Owner().FindChild("Zones/Far")->Get<Zone>().IsOpen());
    EXPECT_TRUE(CanWalkTo({0, 0, 16}));
    EXPECT_GE(NarrowestWay(), 4);
    EXPECT_EQ(UnitsOnTheGround(), GetParam().droppedUnits);
    EXPECT_FALSE(FindObjectTarget("Piece"));
    EXPECT_FALSE(Get<Operator>().IsControlLocked());
    if (GetParam().key)
      EXPECT_EQ(Get<Base>().GetKeysStorage().GetUnclaimedQuantity(Named(GetParam().key)), 0);
  }
};

TEST_P(GateTest, SealsItsGapUntilItHasPlayedAndThenLeavesARoad) {
  EXPECT_FALSE(CanWalkTo({0, 0, 16}));
  EXPECT_TRUE(CanWalkTo(Piece().FindChild("Work Point")->LocalPosition()));

  Begin(GetParam().key);
  game->Step(2);
  // Gates opened with a key lock the controls while they play and a pile does not; ExpectFinished
  // checks that the lock is gone.
  EXPECT_EQ(Get<Operator>().IsControlLocked(), GetParam().key != nullptr);
  game->Run(GetParam().moments.back());
  ExpectFinished();
  const std::string_view lastLook = GetParam().lastLook;
  for (const std::string_view look : {"Initial", "Final"}) {
    EXPECT_EQ(Shows(look), look == lastLook)
        << "once it has played, its look " << look << (look == lastLook ? " is hidden" : " shows");
  }
}

TEST_P(GateTest, ARestartAtAnyMomentFinishesItOnce) {
  for (const float seconds : GetParam().moments) {
    SCOPED_TRACE(seconds);
    Begin(GetParam().key);
    game->Run(seconds);
    // The first restart has to complete whatever was cut off; the second loads what the first left
    // and must not pay out again.
    for (int restarts = 0; restarts < 2; ++restarts) {
      Restart();
      ExpectFinished();
      EXPECT_TRUE(Shows("Final"));
      EXPECT_FALSE(Shows("Initial"));
    }

    // The game is destroyed before its data folder is emptied, so it no longer uses the files. The
    // assets from Stage stay, so the next moment meets the same gate, unplayed.
    game.reset();
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directory(data.Path());
    Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, GateTest,
                         testing::Values(Gate{"DeadTreeGate", nullptr, 0, {0, 2, 5}},
                                         Gate{"TimberTruckGate", "CarKey", 14, {0, 3, 5}},
                                         Gate{"DumpsterGate", "Dynamite", 14, {0, 1.5f, 4}},
                                         Gate{"TwoBusesGate", "FuelCan", 14, {0, 1.5f, 4}},
                                         Gate{"BulldozerGate", "BulldozerKey", 16, {0, 4, 9}},
                                         Gate{"TankerGate", "Flare", 16, {0, 2, 4}},
                                         Gate{"TankGate", "Shell", 12, {0, 1.9f, 3}},
                                         Gate{"Barricade", "Battery", 0, {0, 7, 10, 14}, "Initial"}),
                         [](const auto& info) { return info.param.name; });

/// A vehicle that drives through its gate's set piece in the shipped city.
struct Drive {
  const char* gate;
  const char* vehicle;
};

class FramingTest : public CampTest, public testing::WithParamInterface<Drive> {};

/// An upright window is narrow, and the booster buttons stand over the world at its left. At the default zoom
/// no corner of the box around the vehicle passes under them once the camera has come, and the vehicle stays
/// in view.
TEST_P(FramingTest, NoBoosterButtonCoversTheVehicleInAnUprightWindow) {
  // Comes before the rectangles are read, since they depend on the window. They are read once,
  // which holds as long as the buttons stay put.
  game->Resize({540, 960});
  const Object& interface = Get<GameUI>().Owner();
  const Rect screen{Vec2(0), Vec2(540, 960)};
  const Rect buttons[] = {RectTransform::ScreenRectOf(*interface.FindChild("Boosters/Speed-up")),
                          RectTransform::ScreenRectOf(*interface.FindChild("Boosters/Reinforcement"))};
  Object& gate = *Get<World>().Owner().FindChild(fmt::format("Zones/{}", GetParam().gate));
  const Object& vehicle = *gate.FindChild(fmt::format("Initial/{}", GetParam().vehicle));
  const Vec3 parked = vehicle.Position();
  gate.Get<ASetPiece>().Play();
  // It sets off once the camera has come.
  ASSERT_TRUE(game->RunUntil([&] { return vehicle.Position() != parked; }));

  int coveredFrames = 0;
  int unseenFrames = 0;
  // The predicate does the measuring and ends the run when the Initial look is hidden. It counts
  // instead of expecting, so a bad shot gives one failure and not one per frame.
  const bool hasPlayed = game->RunUntil(
      [&] {
        const Camera& view = *Camera::Main();
        const Bounds bounds = vehicle.Get<ModelRenderer>().WorldBounds();
        bool isCovered = false;
        for (int corner = 0; corner < 8; ++corner) {
          // The bits of corner choose the low or high side on each axis: 5 is 101 in binary, so
          // pick is (1, 0, 1), the corner at Min plus the size in x and z.
          const Vec3 pick(corner & 1, (corner >> 1) & 1, corner >> 2);
          const Vec2 point(view.WorldToScreenPoint(bounds.Min() + pick * bounds.size));
          for (const Rect& button : buttons) isCovered = isCovered || button.Contains(point);
        }
        coveredFrames += isCovered;
        unseenFrames += !screen.Contains(Vec2(view.WorldToScreenPoint(bounds.center)));
        return !gate.FindChild("Initial")->IsActive();
      },
      20);
  EXPECT_TRUE(hasPlayed);
  EXPECT_EQ(coveredFrames, 0);
  EXPECT_EQ(unseenFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FramingTest,
                         testing::Values(Drive{"Zone 2/Timber Truck", "Truck"},
                                         Drive{"Zone 5/Junk Pile", "Bulldozer"}),
                         [](const auto& info) { return std::string(info.param.vehicle); });

TEST_F(SetPieceTest, TheTyrannosaurusRunsOnAfterItsRoutineAndClearsTheWayAsItGoes) {
  Stage("SetPieces/Barricade", /*isGate=*/true);
  Begin("Battery");
  ASSERT_TRUE(game->RunUntil([] { return Piece().Get<Obstacle>().IsFinishCloseAnimation(); }, 15));
  EXPECT_FALSE(CanWalkTo({0, 0, 16}));

  // The way opens while the wall is in its fall and the animal is still in sight, so it does not
  // wait for the end of the chase.
  ASSERT_TRUE(game->RunUntil([] { return CanWalkTo({0, 0, 16}); }));
  EXPECT_EQ(Piece().FindChild("Initial/Wall")->Get<Animator>().CurrentState(), "Fall");
  EXPECT_TRUE(Shows("Initial/Tyrannosaurus"));
  ASSERT_TRUE(game->RunUntil([] { return !Shows("Initial/Tyrannosaurus"); }));
  EXPECT_FALSE(Shows("Initial/Drone"));
  EXPECT_NEAR(Piece().FindChild("Initial/Tyrannosaurus")->LocalPosition().x,
              Piece().FindChild("Chase/7")->LocalPosition().x, 0.5f);
}

TEST_F(SetPieceTest, TheCranesPipeFreesTheCoil) {
  Stage("SetPieces/Crane", /*isGate=*/false);
  const auto isCaged = [] { return Piece().FindChild("Tower Coil")->Get<BlockSlave>().IsBlocked(); };
  EXPECT_TRUE(isCaged());
  Begin(nullptr);
  ASSERT_TRUE(game->RunUntil([] { return Shows("Final"); }));
  EXPECT_FALSE(isCaged());
  EXPECT_TRUE(CanWalkTo({3, 0, -1.2f}));
  // An empty optional makes value() throw, so this checks both that the coil is a target and how
  // it is outlined.
  EXPECT_EQ(FindObjectTarget("Tower Coil").value().outline, OutlineColor::White);
}

class ClearedPileTest : public SetPieceTest, public testing::WithParamInterface<const char*> {};

TEST_P(ClearedPileTest, TakesItsFinalLookOnlyAfterPlaying) {
  Stage(fmt::format("SetPieces/{}", GetParam()), /*isGate=*/false);
  EXPECT_TRUE(CanWalkTo(Piece().FindChild("Work Point")->LocalPosition()));
  Begin(nullptr);
  game->Run(0.5);
  EXPECT_TRUE(Shows("Initial"));
  EXPECT_TRUE(game->RunUntil([] { return Shows("Final") && !Shows("Initial"); }));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ClearedPileTest, testing::Values("Helicopter", "TopplingDumpster"));

// The looks are taken 0.5 and 1.5 seconds after opening: first the door has swung past 45 degrees
// under a standing roof, then the roof is gone and the middle can be entered.
TEST_F(SetPieceTest, ThePoliceStationOpensItsDoorsBeforeItLosesItsRoof) {
  Stage("World/Buildings/PoliceStation", /*isGate=*/false);
  EXPECT_FALSE(CanWalkTo(Vec3(0)));
  Piece().Get<Building>().Open();
  game->Run(0.5);
  EXPECT_TRUE(Shows("Initial/Roof"));
  EXPECT_GT(EulerAngles(Piece().FindChild("Initial/Door Left")->LocalRotation()).y, 45);
  game->Run(1);
  EXPECT_FALSE(Shows("Initial/Roof"));
  EXPECT_TRUE(CanWalkTo(Vec3(0)));
}

TEST_F(SetPieceTest, AHuntedDinosaurDiesOnlyOnceAndThenSinksAway) {
  Stage("SetPieces/HuntedRaptor", /*isGate=*/false);
  DinoHunted& dino = Piece().Get<DinoHunted>();
  const Animator& animator = Piece().FindChild("Initial")->Get<Animator>();
  // The first death has 1.5 seconds to play. The second gets 0.05, so it has to end almost at once
  // instead of playing the fall again.
  for (const double seconds : {1.5, 0.05}) {
    const RoutineHandle death = dino.StartRoutine(dino.DeathAnimation()->PlayRoutine());
    ASSERT_TRUE(game->RunUntil([&] { return !death.IsRunning(); }, seconds));
    EXPECT_EQ(animator.CurrentState(), "Dead");
  }

  dino.RemoveCorpse();
  ASSERT_TRUE(game->RunUntil([] { return !Shows("Initial"); }));
  EXPECT_EQ(animator.Owner().Position(), Piece().FindChild("Decay")->Position());
}

}  // namespace
}  // namespace Corvane::Tarnwick
