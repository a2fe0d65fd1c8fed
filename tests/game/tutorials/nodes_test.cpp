/*
 * Plays short tutorials, written as JSON in the tests, in a small city made for them, and checks
 * how nodes end, resume after a restart, point at their targets and share the card. Most tests
 * hand a story to `Play`, which restarts the game to read it, wait for a card or a node, do the
 * player's deed directly on the game's objects, and then expect a clean finish. The parameterised
 * tests take the same course through a table of nodes or through both values of a flag.
 */
#include "engine/camera/camera.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/cameras/operator.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/saves/tutorial_save.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_node.h"
#include "game/tutorials/widgets/pointer_elements.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/game_ui.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/pile.h"
#include "tests/drive/game_state.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The names under "Zone" are what `Thing` looks up and what the stories give as targets, so a
// rename here has to be carried into both. The three piles stand 6 apart, which lets a hand that
// points at one be told from its neighbours.
constexpr std::string_view kCity = R"({
  "World": {"pickableHolder": "Pickables", "interactiveRoot": "Zones", "homePoint": "Home"},
  "NavSurface": {"areas": [[-40, -40, 40, 50]]},
  "children": [{"name": "Home", "position": [0, 0, 26]}, {"name": "Pickables"}, {"name": "Zones", "children": [
    {"name": "Zone", "uid": "zone", "Zone": {"unlockedOnStart": true}, "children": [
      {"name": "Sticks", "template": "World/Piles/DeadWoodA", "uid": "sticks", "position": [0, 0, 24]},
      {"name": "Twigs", "template": "World/Piles/DeadWoodA", "uid": "twigs", "position": [6, 0, 24]},
      {"name": "Brush", "template": "World/Piles/DeadWoodA", "uid": "brush", "position": [12, 0, 24]},
      {"name": "Locker", "template": "World/LockedShelf", "uid": "locker", "position": [-8, 0, 30]},
      {"name": "Lost Key", "template": "World/Finds/CarKey", "uid": "key", "position": [-14, 0, 30]},
      {"name": "Nest", "template": "World/EggContainer", "uid": "egg", "position": [-19, 0, 30]},
      {"name": "Gate", "template": "World/Obstacle", "uid": "gate", "position": [-16, 0, 42],
       "Obstacle": {"resourceType": "Settings/_TW/Resources/CarKey"}},
      {"name": "Flock", "template": "World/Flock", "uid": "flock", "position": [20, 0, 40]}]}]}]})";

/// Tutorials of the tests' own, in a small city.
class Nodes : public CampTest {
 protected:
  void SetUp() override {
    assets.Write("Game/City.json", kCity);
    // Each text that the stories show needs a row, since a key without one is logged as an error
    // and `TearDown` accepts none.
    AddTexts({"Do it", "Wait", "Born", "Welcome", "Hello", "Call", "Here", "Hurry", "Fast", "Card 1",
              "Card 2", "Card 3"});
  }
  // An error line that the game logged fails the test, even when all its own expectations held.
  void TearDown() override { EXPECT_THAT(game->Errors(), testing::IsEmpty()); }

  // Takes one or more JSON objects, separated by commas, which become the children of the story.
  // The doubled braces are `fmt` escapes for single ones. The file is only read at a start, hence
  // the restart.
  void Play(std::string_view nodes) {
    assets.Write(kStoryFile, fmt::format(R"({{"Tutorial": {{"id": "test"}},
      "FirstLaunchTutorialTrigger": {{"tutorial": "."}}, "children": [{}]}})",
                                         nodes));
    Restart();
  }

  static TutorialPointer& Pointer() { return Get<GameUI>().GetTutorialPointer(); }
  static TutorialPopup& Popup() { return Get<GameUI>().GetTutorialPopup(); }
  // The name must be that of a child of the zone: the result is dereferenced unchecked.
  static Object& Thing(const std::string& name) {
    return *FindInScenes<Base>()->Owner().Root().FindChild("City/Zones/Zone/" + name);
  }
  /// As a tap on the thing and then on the popup's button would.
  static void Order(const std::string& name) {
    Thing(name).Get<IClickable>().GetInteraction()->acceptAction();
  }

  // The text can already be on screen while the card still moves, so the card must be at rest too.
  bool Says(const std::string& text, double seconds = 60) {
    return game->RunUntil([&] { return std::ranges::count(game->Texts(), text) > 0 && Popup().IsAtRest(); },
                          seconds);
  }

  // The pointer has to be gone as soon as the tutorial is finished, while the card gets 4 seconds
  // to leave. On a timeout the message names the node that the story is stuck at.
  void ExpectCleanFinish() {
    EXPECT_TRUE(game->RunUntil([] { return ReadGameState()->tutorialFinished; }, 180))
        << ReadGameState()->tutorialNode.value_or("");
    EXPECT_FALSE(Pointer().IsShowing());
    game->Run(4);
    EXPECT_FALSE(game->HasButton("Task"));
  }
};

struct NodeCase {
  std::string name;
  // A component without the braces around it; the tests put it into an object named "node".
  std::string node;
  /// What the player does to finish it.
  std::function<void()> deed;
};

// The name of each test is made from this output, so a case's name must be unique and consist of
// letters, digits and underscores.
void PrintTo(const NodeCase& nodeCase, std::ostream* out) { *out << nodeCase.name; }

class EveryNode : public Nodes, public testing::WithParamInterface<NodeCase> {
 public:
  // Called when the tests are registered, before there is a game. The deeds are therefore stored
  // as functions and look up their objects only when they run.
  static std::vector<NodeCase> Cases() {
    // The comma in a deed runs its parts from left to right, so what an order needs is granted
    // before it is given. Some deeds go round the usual order, such as destroying a pile or
    // unlocking the shelf directly, and must end the node just the same.
    return {
        {"Pile", R"("OpenPileNode": {"text": "Do it", "target": "Sticks"})", [] { Order("Sticks"); }},
        {"DestroyedPile", R"("OpenPileNode": {"text": "Do it", "target": "Sticks"})",
         [] { Thing("Sticks").Destroy(); }},
        {"Piles", R"("OpenPilesNode": {"text": "Do it", "targets": ["Sticks", "Twigs"]})",
         [] { Order("Twigs"), Thing("Sticks").Destroy(); }},
        {"Shelf", R"("OpenLockedShelfNode": {"text": "Do it", "target": "Locker"})",
         [] { Grant({"Workbench#1", "Grinder#1"}), Order("Locker"); }},
        {"Shelves", R"("OpenLockedShelfsNode": {"text": "Do it", "targets": ["Locker"]})",
         [] { Thing("Locker").Get<LockedShelf>().Unlock(); }},
        {"FirstWood",
         R"("InteractFirstDeadWoodNode": {"text": "Do it", "target": "Sticks", "nextStageText": "Wait",
           "nextStageIcon": "Sprites/Icons/Wood", "targetStorage": "Base/Wood Storage"})",
         [] { Order("Sticks"); }},
        {"Egg",
         R"("DeliverEggNode": {"text": "Do it", "target": "Nest", "startFocusing": true, "followDelivering": true,
           "deliveringIcon": "Sprites/Icons/Egg", "deliveringText": "Wait"})",
         [] { Thing("Nest").Get<DinoEggContainer>().ApplyLoan({Named("Egg"), 1}); }},
        {"Key", R"("FindKeyNode": {"text": "Do it", "target": "Lost Key"})", [] { Order("Lost Key"); }},
        {"Obstacle", R"("InteractObstacleNode": {"text": "Do it", "target": "Gate"})",
         [] { Camp().GetKeysStorage().Add(Named("CarKey")), Order("Gate"); }},
        {"Hunt", R"("HuntNode": {"text": "Do it", "target": "Flock"})",
         [] { Grant({"DinoStall#1", "Pachycephalosaur#1"}), Order("Flock"); }},
        {"Craft",
         R"("CraftNode": {"text": "Do it", "target": "Settings/_TW/Craftables/Gym#1", "pointingOnPopup": true})",
         [] { Grant({"Gym#1"}); }},
        {"Dino", R"("CraftDinoNode": {"text": "Do it", "target": "Settings/_TW/Craftables/Iguanodon#1",
           "dinoBornIcon": "Sprites/Icons/Egg", "dinoBornText": "Born"})",
         [] { Grant({"DinoStall#1", "Iguanodon#1"}); }},
    };
  }
};

TEST_P(EveryNode, EndsWhenItsDeedIsDoneAsItBegins) {
  // The pause lets the node begin in a running game and not during the start.
  Play(R"({"name": "pause", "TimerNode": {"text": "Hello", "duration": 2}}, {"name": "node", )" +
       GetParam().node + "}");
  // Waits only until the node is the current one, not for its card, so the deed falls into its
  // very beginning.
  ASSERT_TRUE(game->RunUntil([] { return ReadGameState()->tutorialNode == "node"; }));
  GetParam().deed();
  ExpectCleanFinish();
}

TEST_P(EveryNode, ResumesAfterARestartAndLeavesNoPointerOfATapOnItsCard) {
  Play(R"({"name": "node", )" + GetParam().node + "}");
  ASSERT_TRUE(Says("Do it"));
  Restart();
  // The same card after a restart shows that the node was resumed from the save.
  ASSERT_TRUE(Says("Do it"));
  // The tap asks for a pointer, and the deed follows with no frame between, so the pointer must
  // not outlive the node that it belongs to.
  game->Press("Task");
  GetParam().deed();
  ExpectCleanFinish();
  // A finished tutorial has to stay finished: the next start must not launch it again.
  Restart();
  EXPECT_FALSE(ReadGameState()->tutorialNode);
}

INSTANTIATE_TEST_SUITE_P(, EveryNode, testing::ValuesIn(EveryNode::Cases()),
                         testing::PrintToStringParamName());

/// `OpenPilesNode` on three piles, with `pointingOnlyFirstTarget` as given.
class PointingAtPiles : public Nodes, public testing::WithParamInterface<bool> {
 protected:
  // In the order of the story's "targets", since the test gives its orders in this order.
  static constexpr std::array kPiles{"Sticks", "Twigs", "Brush"};

  /// The pile that the hand points at, if a hand points into the world.
  static std::optional<std::string> PointedPile() {
    // The first hand that is not yet completed decides. Its position is compared with the pile's
    // place on the screen, and a distance under 2 counts as pointing. A hand anywhere else gives
    // "elsewhere", so it is not mistaken for no hand at all.
    for (const PointerWorldElement* hand : FindAllInScenes<PointerWorldElement>()) {
      if (hand->IsCompleted()) continue;
      const Vec2 tip(hand->Owner().Position());
      for (const char* pile : kPiles) {
        const Vec2 spot(Camera::Main()->WorldToScreenPoint(Thing(pile).Position()));
        if (glm::distance(tip, spot) < 2) return pile;
      }
      return "elsewhere";
    }
    return std::nullopt;
  }

  /// What the hand points at once it shows, or "nothing" when it has not shown within the time.
  std::string PointedAtWithin(double seconds) {
    // Gives an order made just before one frame to take effect; otherwise the hand from before it
    // could be read.
    game->Step();
    const bool shows = game->RunUntil(
        [&] {
          // Noted at each poll, so that a count that shows only briefly is not missed.
          NoteCount();
          return PointedPile().has_value();
        },
        seconds);
    return shows ? *PointedPile() : "nothing";
  }

  /// Each count that the card's bar has shown, once.
  void NoteCount() {
    for (const std::string& text : game->Texts()) {
      // Compared with the last entry only: a bar that fell from 1/3 back to 0/3 would add another
      // entry and fail the test.
      if (text.ends_with("/3") && (counts.empty() || counts.back() != text)) counts.push_back(text);
    }
  }

  std::vector<std::string> counts;
};

// The pointer visits each pile without a task in the order given, or goes once the first has one, and either
// way the card counts the piles as they open and completes at 3/3.
TEST_P(PointingAtPiles, PointsAtEachPileInTurnOrOnlyAtTheFirst) {
  const bool pointingOnlyFirstTarget = GetParam();
  Play(fmt::format(R"({{"name": "piles", "OpenPilesNode": {{"text": "Do it",
    "targets": ["Sticks", "Twigs", "Brush"], "pointingOnlyFirstTarget": {}}}}})",
                   pointingOnlyFirstTarget));
  ASSERT_TRUE(Says("Do it"));
  // Takes four readings: one before each of the three orders and one after the last. With the flag
  // set, the first order ends the pointing, so the other three readings wait out their time and
  // give "nothing".
  std::vector<std::string> pointedAt;
  for (const char* pile : kPiles) {
    pointedAt.push_back(PointedAtWithin(10));
    Order(pile);
  }
  pointedAt.push_back(PointedAtWithin(10));
  if (pointingOnlyFirstTarget) {
    EXPECT_THAT(pointedAt, ElementsAre("Sticks", "nothing", "nothing", "nothing"));
  } else {
    EXPECT_THAT(pointedAt, ElementsAre("Sticks", "Twigs", "Brush", "nothing"));
  }

  // The counting goes on until the end, as piles may still be opening after the last order.
  ASSERT_TRUE(game->RunUntil(
      [&] {
        NoteCount();
        return ReadGameState()->tutorialFinished;
      },
      300));
  EXPECT_THAT(counts, ElementsAre("0/3", "1/3", "2/3", "3/3"));
  EXPECT_FALSE(Pointer().IsShowing());
}

INSTANTIATE_TEST_SUITE_P(, PointingAtPiles, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnlyTheFirst" : "EachInTurn"; });

TEST_F(Nodes, TheTentIsPointedAtUntilItBeginsWhateverElseIsCrafted) {
  Play(
      R"({"name": "tent", "CraftSleepingTentNode": {"text": "Do it", "target": "Settings/_TW/Craftables/Tent#1",
           "pawnArrivalIcon": "Sprites/Icons/Tent", "pawnArrivalText": "Welcome"}})");
  // Does the deed, gives the game half a second to react, and tells whether the pointer is up.
  const auto pointsAfter = [&](const std::function<void()>& deed) {
    deed();
    game->Run(0.5);
    return Pointer().IsShowing();
  };
  // An empty deed reads the state at the start.
  EXPECT_TRUE(pointsAfter([] {}));
  EXPECT_FALSE(pointsAfter([&] { game->Press("Craft"); }));
  EXPECT_TRUE(pointsAfter([&] { game->Press("Close"); }));
  // Another craft hides the pointer only while it is under way; once the Gym is finished, the tent
  // is pointed at again.
  EXPECT_FALSE(pointsAfter([] { Crafts().StartCraftProcess(Level("Gym#1"), CraftState::Crafting); }));
  // The copied `shared_ptr` keeps the process alive during the call, even if finishing it makes
  // its owner let go.
  EXPECT_TRUE(pointsAfter([] { std::shared_ptr(Crafts().GetCraftProcess())->AddWork(1e6f); }));
  // The card is unchanged, so the Gym has not been taken for the tent.
  EXPECT_THAT(game->Texts(), Contains("Do it"));

  // It is over before the camera has got there.
  EXPECT_FALSE(pointsAfter([] { Crafts().StartCraftProcess(Level("Tent#1"), CraftState::Crafting); }));
  // Finishing the tent moves the card on to the pawn's arrival, and the node then ends without
  // another deed.
  std::shared_ptr(Crafts().GetCraftProcess())->AddWork(1e6f);
  EXPECT_TRUE(Says("Welcome"));
  ExpectCleanFinish();
}

TEST(BoosterNode, StopsTheLoadUnderAnIdThatTheStarterDoesNotKnow) {
  TempFolder assets, data;
  // The first child matches its trigger, "call". The second is named "rush" where the starter
  // expects "hurry", and the error has to name it.
  assets.Write("Misnamed.json", R"({
    "PawnBoostersStarter": {"reinforcementTrigger": "call", "speedUpTrigger": "hurry", "secondDelay": 1},
    "children": [{"name": "call", "ReinforcementNode": {"text": "", "tooltipText": ""}},
                 {"name": "rush", "SpeedUpNode": {"text": "", "tooltipText": ""}}]})");
  DriverSetup setup{.dataFolder = data.Path()};
  setup.assetFolders.push_back(assets.Path());
  const LogCapture log;
  // Needed only for its resources: the template is loaded directly and no story is played.
  const Driver game(setup);
  EXPECT_THAT([] { Resources::Current().LoadTemplate("Misnamed"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("is rush, but")));
}

TEST_F(Nodes, FreeBoostersNeedNoAdAndAreOfferedAgainOnceThereIsOne) {
  Play(
      R"({"name": "use-reinforcement", "ReinforcementNode": {"text": "Call", "tooltipText": "Here", "boosterEnableDelay": 8}},
          {"name": "use-speed-up", "SpeedUpNode": {"text": "Hurry", "tooltipText": "Fast"}})");
  // With no ad to show, the presses below can only work because the boosters are free here.
  game->SetHasAds(false);
  for (const char* button : {"Invite", "SpeedUp"}) {
    ASSERT_TRUE(game->RunUntil([&] { return game->HasButton(button) && Pointer().IsShowing(); }, 30))
        << button;
    game->Run(3);
    game->Press(button);
  }
  ExpectCleanFinish();

  // After the tutorial the booster depends on ads: it stays unavailable without one and returns
  // once there is one.
  Get<SpeedUp>().Disable();
  game->Run(5);
  EXPECT_FALSE(Get<SpeedUp>().Available());
  game->SetHasAds(true);
  EXPECT_TRUE(game->RunUntil([&] { return Get<SpeedUp>().Available(); }, 120));

  Restart();
  EXPECT_TRUE(game->RunUntil([&] { return game->HasButton("Invite") && game->HasButton("SpeedUp"); }, 30));
  // The free use belongs to the tutorial and must not come back with a restart.
  EXPECT_FALSE(Get<Reinforcement>().AdsFree());
}

TEST_F(Nodes, TapsOnTheCardWaitBehindOtherCameraWorkAndMoveTheCameraOnce) {
  Play(R"({"name": "key", "FindKeyNode": {"text": "Do it", "target": "Lost Key"}})");
  ASSERT_TRUE(Says("Do it"));
  Operator& director = Get<Operator>();
  // Keeps the camera busy for 2 seconds, so that all five taps fall into that time.
  director.LockCamera(2).Push();
  for (int tap = 0; tap < 5; ++tap) game->Press("Task");
  // The limit of 4 seconds leaves about 2 after the lock. Five moves in a row would be expected to
  // overrun it.
  ASSERT_TRUE(game->RunUntil([&] { return !director.IsPerformingPlan(); }, 4));
  const Vec2 key = Camera::Main()->WorldToScreenPoint(Thing("Lost Key").Position());
  // The camera did move: the key now stands between 240 and 300 across the screen.
  EXPECT_NEAR(key.x, 270, 30);
}

// A node that does nothing by itself: it is never finished beforehand, has no successor and
// ignores its launch. Its state therefore changes only through the test and the tutorial, and
// `SetState` is made public for that.
class ColdNode : public ATutorialNode {
 public:
  using ATutorialNode::SetState;

  const std::string& ID() const override { return id; }
  bool IsAlreadyFinished() const override { return false; }
  ITutorialNode* TryGetNextNode() const override { return nullptr; }
  void OnLaunch() override {}

  std::string id = "cold";

  FIELDS(ColdNode, (ATutorialNode), (), ());
};

TEST_F(Nodes, AColdNodeIsLaunchedOnlyOnceItIsReady) {
  // The pause of 5 seconds leaves time to add the node before the story gets to it.
  Play(R"({"name": "pause", "TimerNode": {"text": "Hello", "duration": 5}})");
  Object& story = FindInScenes<Tutorial>()->Owner();
  ColdNode& node = story.NearestContainer()->AddComponent<ColdNode>(story.CreateChild("cold"));
  node.SetState(NodeState::Cold);
  // Well past the pause: the node is the current one by now, but must still be waiting.
  game->Run(10);
  EXPECT_EQ(ReadGameState()->tutorialNode, "cold");
  EXPECT_EQ(node.State(), NodeState::Cold);

  node.SetState(NodeState::Ready);
  // No frame runs in between, so becoming ready has to launch the waiting node at once.
  EXPECT_EQ(node.State(), NodeState::Running);
  node.Finish();
  ExpectCleanFinish();
}

TEST_F(Nodes, CardsAndPointersTakeTurns) {
  Restart();
  std::vector<std::string> shown;
  // Notes a card when its opening animation ends, so one that was skipped or replaced too early is
  // missing from the list.
  const Connection watching = Popup().ShowAnimationFinishedEvent.Subscribe([&] {
    for (const std::string& text : game->Texts()) {
      if (text.starts_with("Card")) shown.push_back(text);
    }
  });
  for (const char* text : {"Card 1", "Card 2"}) {
    // All the calls up to the run come without a frame between them, so they have to be queued. If
    // a later call replaced an earlier one, "Card 1" would never be seen, and `Hide` must not
    // swallow "Card 3".
    Popup().Show({}, text);
    Popup().Complete();
  }
  Popup().Hide();
  Popup().Show({}, "Card 3");
  Pointer().ShowShortWorld({}, 2);
  Pointer().ShowUI(Vec2(100));
  game->Run(10);
  EXPECT_THAT(shown, testing::ElementsAre("Card 1", "Card 2", "Card 3"));
  EXPECT_TRUE(Popup().IsAtRest());

  // The second pointer has had its turn after the short one and stays until it is hidden.
  EXPECT_TRUE(Pointer().IsShowing());
  Pointer().Hide();
  game->Step();
  EXPECT_FALSE(Pointer().IsShowing());
}

}  // namespace
}  // namespace Corvane::Tarnwick
