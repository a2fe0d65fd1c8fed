/*
 * Opens and closes windows through a UIFactory and checks where they are placed, which events they
 * raise and when their objects go away. The fixture loads a scene with a UI root, and each test
 * writes the JSON template for Notice before a window is made from it. A closed window leaves the
 * factory's list at once, but its object lives on until the next step or the end of its fader, so
 * tests step the engine between checks.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/windows/open_window_button.h"
#include "framework/core/windows/ui_background.h"
#include "framework/core/windows/ui_factory.h"
#include "framework/core/windows/window_commands.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notice : public Window {
  FIELDS(Notice, (Window), (), ());
};

class Windows : public EngineTest {
 protected:
  // The root refers to its two parents by the names of its children, and the tests look the
  // children up by those same names.
  static constexpr char kRoot[] = R"({"Canvas": {},
    "UIRoot": {"type": "Local", "windowsParent": "Windows", "popUpsParent": "PopUps"},
    "children": [{"name": "Windows"}, {"name": "PopUps"}]})";

  Windows() {
    RegisterFrameworkTypes(Types());
    Types().Add<Notice>();
    scene = LoadScene(kRoot);
  }

  // Every call overwrites the one template for Notice, so a test can give its window other
  // settings.
  Ref<Notice> Open(std::string_view json) {
    Author("UI/Notice", json);
    return factory.CreateWindow<Notice>();
  }

  UIFactory factory;
  Ref<Object> scene;
};

TEST_F(Windows, APopUpsBackgroundLiesBehindItAndClosesIt) {
  const Ref<Notice> window = Open(
      R"({"Notice": {"isPopUp": true, "showBackground": true, "closeOnBackgroundClick": true}, "BumpFader": {}})");
  const auto popUps = scene->FindChild("PopUps")->Children();
  // The background is the first child and the window the second, so the window is drawn over it.
  ASSERT_EQ(popUps.size(), 2);
  EXPECT_EQ(popUps[1].get(), &window->Owner());
  int closings = 0;
  window->Keep(window->Closing.Subscribe([&] { ++closings; }));

  const Ref<Button> background = popUps[0]->Get<Button>();
  background->Click();
  // The window is already closing, so the second click must not raise Closing again.
  background->Click();
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(factory.OpenedWindows(), IsEmpty());
  Step();
  // The background goes with the next step, while the fader keeps the window for up to 0.2 seconds
  // more.
  EXPECT_FALSE(background);
  EXPECT_TRUE(window);
  RunFor(0.2f);
  EXPECT_FALSE(window);
}

TEST_F(Windows, ClosingTwiceRunsTheSequenceTwice) {
  const Ref<Notice> window = Open(R"({"Notice": {"showBackground": true}})");
  std::vector<std::string> heard;
  window->Keep(window->Closing.Subscribe([&] { heard.push_back("closing"); }));
  window->Keep(window->Closed.Subscribe([&] { heard.push_back("closed"); }));
  window->Close();
  // Without a fader, the first Close has raised both events already. The object is there until the
  // next Step, so a second Close runs them again.
  window->Close();
  EXPECT_THAT(heard, ElementsAre("closing", "closed", "closing", "closed"));
  Step();
  EXPECT_THAT(scene->FindChild("Windows")->Children(), IsEmpty());
}

TEST_F(Windows, ASlidingWindowRisesToItsPlaceAndSurvivesASecondClose) {
  const Ref<Notice> window = Open(
      R"({"Notice": {}, "RectTransform": {"position": [0, 40], "size": [10, 10]}, "BottomUpFader": {"delta": 300}})");
  // The window starts 300 below its place: 40 - 300 = -260.
  EXPECT_FLOAT_EQ(window->Owner().LocalPosition().y, -260);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(window->Owner().LocalPosition().y, 40);

  window->Close();
  Step(5);
  EXPECT_LT(window->Owner().LocalPosition().y, 0);
  // Comes while the window is still sliding down; it must neither fail nor keep the window from
  // being destroyed.
  window->Close();
  RunFor(0.5f);
  EXPECT_FALSE(window);
}

TEST_F(Windows, TheCommandOpensOnlyOneAndClosingTakesTheNewestFirst) {
  Author("UI/Notice", R"({"Notice": {}})");
  CreateWindow<Notice> command;
  command.Init(factory);
  Routines routines;
  routines.Start(command.Execute());
  // The second run finds a Notice open and makes no other. The factory call below makes no such
  // check, so two windows are open in the end.
  routines.Start(command.Execute());
  factory.CreateWindow<Notice>();

  std::vector<int> closed;
  for (const Ref<Window>& window : factory.OpenedWindows()) {
    window->Keep(
        window->Closed.Subscribe([&, index = window->Owner().SiblingIndex()] { closed.push_back(index); }));
  }
  factory.CloseWindow<Notice>();
  // A single CloseWindow closes both, the later one at index 1 first.
  EXPECT_THAT(closed, ElementsAre(1, 0));
}

TEST_F(Windows, TheButtonOpensAnotherAtEveryClick) {
  Author("UI/Notice", R"({"Notice": {}})");
  Object& opener = scene->CreateChild("Opener");
  Button& button = opener.Add<Button>();
  opener.Add<OpenWindowButton<Notice>>().Init(factory);
  button.Click();
  button.Click();
  // The button has no check like the command's, so two clicks give two windows.
  EXPECT_EQ(factory.OpenedWindows().size(), 2);
}

TEST_F(Windows, AWindowGoesWithItsSceneAndADefaultRootStandsIn) {
  Open(R"({"Notice": {}})");
  Object& other = LoadScene("{}", "Other");
  // The other scene is made active first, so that an active scene remains after the unload and new
  // windows have somewhere to go.
  engine->Get<Scenes>().SetActive(other);
  engine->Get<Scenes>().Unload(*scene);
  EXPECT_THAT(factory.OpenedWindows(), IsEmpty());
  // The template is still there, but neither the other scene nor the defaults have a root yet.
  EXPECT_THROW(factory.CreateWindow<Notice>(), std::runtime_error);

  Author("UIDefault/Root", kRoot);
  // Once a default root is authored, it is created in the active scene and the window is placed
  // under it.
  EXPECT_TRUE(factory.CreateWindow<Notice>().Owner().IsAtOrUnder(other));
}

TEST_F(Windows, AMissingTemplateIsNamed) {
  // No template was written in this test, and the message has to end with the name of the one that
  // was looked for.
  EXPECT_THAT([&] { factory.CreateWindow<Notice>(); },
              testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("Notice")));
}

}  // namespace
}  // namespace Corvane
