/*
 * Tests the engine through the demo scene: walking, picture, list, touch, command lines and
 * rewarded ads. Each test gets a driver of its own with the demo's folders and types, stepped once
 * before the body runs. Input goes in through the driver or as a command line whose answer is
 * parsed as JSON. Results come from the scene, the texts on show, the captured log or single
 * pixels.
 */
#include "tests/demo/demo.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/json.h"
#include "engine/platform/platform.h"
#include "engine/services/local_ad_mediation.h"
#include "tests/drive/commands.h"
#include "tests/drive/driver.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DemoTest : public testing::Test {
 protected:
  DemoTest() { driver.Step(); }

  static Object& Named(std::string_view path) {
    return *Engine::Current().Get<Scenes>().Active().FindChild(path);
  }
  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }
  // Parsing throws if the answer is not valid JSON, so this checks the form of each answer as
  // well.
  Json Ask(std::string_view line) { return Json::parse(Execute(driver, line)); }

  // The order of these members matters: the log listens and the folder exists before the driver
  // starts, and both outlive it.
  LogCapture log;
  TempFolder data;
  Driver driver{{.dataFolder = data.Path(),
                 .assetFolders = DemoAssetFolders(),
                 .scene = kDemoScene,
                 .prepare = RegisterDemoTypes}};
};

glm::ivec3 PixelAt(const Bitmap& picture, Vec2Int screen) {
  // Rows are stored in the opposite order to screen y, with four bytes to a pixel. In a picture
  // 100 wide and 50 high, screen point (3, 10) is in stored row 39 and starts at byte 4 * 3903 =
  // 15612.
  const uint8_t* pixel = &picture.pixels[4 * ((picture.size.y - 1 - screen.y) * picture.size.x + screen.x)];
  return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(DemoTest, TheFigureWalksRoundTheWallToTheTappedPoint) {
  const Object& figure = Named("Figure");
  const Vec3 goal(1, 0, 8);
  driver.Tap(OnScreen(goal));
  // This also makes sure that the wait below does not end at once on the Stand from before the
  // tap.
  EXPECT_EQ(figure.Get<Animator>().CurrentState(), "Walk");

  float widest = 0;
  ASSERT_TRUE(driver.RunUntil([&] {
    widest = std::max(widest, std::abs(figure.Position().x));
    return figure.Get<Animator>().CurrentState() == "Stand";
  }));
  // The goal is at x 1, so going beyond 3 to either side shows the way round.
  EXPECT_GT(widest, 3);
  EXPECT_LT(glm::distance(figure.Position(), goal), 0.2f);
}

TEST_F(DemoTest, ThePictureHasAShadowAnOutlineAndTheInterface) {
  const Bitmap picture = driver.Picture();
  const int sunlit = PixelAt(picture, OnScreen({-4, 0, 2.9f})).g;
  // The shaded ground must be at least 15 percent darker: with a sunlit green of 200 it has to be
  // under 170.
  EXPECT_LT(PixelAt(picture, OnScreen({3.7f, 0, 2.9f})).g, sunlit * 0.85);
  EXPECT_EQ(PixelAt(picture, OnScreen({0, 0, 2.5f}) - Vec2(0, 1.5f)), glm::ivec3(255, 255, 0));
  EXPECT_EQ(PixelAt(picture, {30, 160}), glm::ivec3(0xff, 0xf6, 0xdf));
}

TEST_F(DemoTest, PressingScrollsToARowAndNothingOfItReachesTheWorld) {
  EXPECT_THAT(driver.Texts(), Not(Contains("Row 12")));
  for (const std::string row : {"Row 12", "Row 5", "Row 1"}) {
    EXPECT_EQ(Ask("press " + row), Json::object());
    EXPECT_THAT(driver.Texts(), Contains("Picked " + row));
  }
  // The list is exact, so an "Arrived" line from a tap that got through to the ground would fail
  // here.
  EXPECT_THAT(log.infos, ElementsAre("Ready", "Picked Row 12", "Picked Row 5", "Picked Row 1"));
  EXPECT_EQ(Named("Figure").Get<Animator>().CurrentState(), "Stand");
}

TEST_F(DemoTest, TargetsAreCountedFromTheTopAndHaveNamesOfTheirOwn) {
  // The row now has the name of its neighbour, but its label was set earlier and still says "Row
  // 2". That is why the target's name gets "2/Rows/" in front while the tap reports "Picked Row
  // 1".
  Named("Interface/Panel/List/Rows/Row 2").name = "Row 1";
  const Json buttons = Ask("targets")["buttons"];
  ASSERT_EQ(buttons.size(), 12u);
  EXPECT_EQ(buttons[1], Json::parse(R"({"name": "2/Rows/Row 1", "label": "Row 2", "x": 270, "y": 812,
                                        "w": 460, "h": 56, "enabled": true})"));
  Ask("tap 270 812");
  EXPECT_THAT(driver.Texts(), Contains("Picked Row 1"));
}

TEST_F(DemoTest, APinchChangesTheSpanOfTwoFingersByItsFactor) {
  std::map<TouchPhase, std::vector<float>> columns;
  const Connection watching = Input::Current().WorldTouchEvent.Subscribe(
      [&](const Touch& touch) { columns[touch.phase].push_back(touch.position.x); });
  // With factor 3, fingers 100 apart on touching must be 300 apart on lifting. A missing second
  // finger makes at() throw.
  const auto span = [&](TouchPhase phase) { return columns[phase].at(1) - columns[phase].at(0); };
  for (const float factor : {0.25f, 3.0f}) {
    columns.clear();
    driver.Pinch(factor);
    EXPECT_NEAR(span(TouchPhase::Up) / span(TouchPhase::Down), factor, 1e-3);
  }
}

TEST_F(DemoTest, ACommandThatCannotBeDoneAnswersAnErrorAndTakesNoTime) {
  const Json before = Ask("state");
  // "nan" does parse as a number and is refused by the range check. The byte \xff is not valid
  // UTF-8, yet the answer must still be JSON.
  for (const char* line : {"", "fly", "run", "run -1", "run nan", "tap 1 x", "pinch 0", "press Nothing",
                           "press \xff", "focus maybe", "size 0 0", "shot /no/such/folder/a.png"}) {
    EXPECT_TRUE(Ask(line).contains("error")) << line;
  }
  EXPECT_EQ(Ask("state"), before);
}

/// The stand-in's callbacks, in the order they come.
class HouseAdTest : public DemoTest {
 protected:
  HouseAdTest() {
    // Listening starts before Initialize and the first load, so that "loaded" is caught too.
    Record(ads.rewarded.LoadedEvent, "loaded");
    Record(ads.rewarded.LoadFailedEvent, "load failed");
    Record(ads.rewarded.DisplayedEvent, "displayed");
    Record(ads.rewarded.DisplayFailedEvent, "display failed");
    Record(ads.rewarded.RevenuePaidEvent, "paid");
    Record(ads.rewarded.ClickedEvent, "clicked");
    Record(ads.rewarded.RewardReceivedEvent, "reward");
    Record(ads.rewarded.HiddenEvent, "hidden");
    ads.Initialize();
    driver.Step();
    ads.LoadRewardedAd("unit");
    driver.Step();
  }

  void Record(const auto& event, const char* name) {
    // Only the pointer to the name is kept, which is fine for the literals passed in. The
    // subscriptions end before the list they write to, as they are declared after it.
    listening += event.Subscribe([this, name] { calls.push_back(name); });
  }

  void ShowFor(float seconds) {
    ads.ShowRewardedAd("unit", "shop");
    driver.Run(seconds);
  }

  IAdMediation& ads = Platform::Current().Ads();
  std::vector<std::string> calls;
  Connections listening;
};

TEST_F(HouseAdTest, WatchedToItsEndItRewardsEvenWhileTheGameStandsStill) {
  Time::SetScale(0);
  // Six seconds are enough to earn the reward, and they count although the time scale is 0.
  ShowFor(6);
  EXPECT_FALSE(driver.HasButton("Row 1"));
  driver.Press("AdPicture");
  driver.Press("Continue");
  // The reward comes after the click, so it is not paid out the moment the time is up.
  EXPECT_THAT(calls, ElementsAre("loaded", "displayed", "paid", "clicked", "reward", "hidden"));
  // Showing uses up the loaded ad; another has to be loaded.
  EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
  EXPECT_TRUE(driver.HasButton("Row 1"));
}

TEST_F(HouseAdTest, ClosedEarlyItGivesNoReward) {
  ShowFor(4);
  driver.Press("AdClose");
  // Well past the full length in total, so a reward that came late would be seen.
  driver.Run(5);
  EXPECT_THAT(calls, ElementsAre("loaded", "displayed", "paid", "hidden"));
}

TEST_F(HouseAdTest, WithoutAdsTheStockExpiresAndShowsFail) {
  Ask("ads off");
  ShowFor(1);
  Ask("ads on");
  ads.LoadRewardedAd("unit");
  driver.Step();
  // The "load failed" comes without a new load being asked for: it is the ad in stock that
  // expires. Once ads are back, a fresh load works.
  EXPECT_THAT(calls, ElementsAre("loaded", "load failed", "display failed", "loaded"));
}

}  // namespace
}  // namespace Corvane
