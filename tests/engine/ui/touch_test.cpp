/*
 * Feeds raw touches and wheel turns to the input and checks who receives them: a button, the
 * scrolling list or the world behind the window. Clicks land in one list as row numbers and world
 * touches in another as phases, so an empty list proves that nothing leaked through. The rule
 * under test throughout is that a touch stays with whoever it began on until it ends.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/ui_queries.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

constexpr Vec2 kWorld{270, 20};

/// A window of thirty buttons in a list, over a button of the screen behind it.
class WindowTest : public EngineTest {
 protected:
  // The scene members below are initialised before this body runs, so the list is ready to take
  // its rows. The rows are plain pointers, so a test that destroys the frame must read their
  // positions beforehand.
  WindowTest() {
    const auto row = Resources::Current().LoadTemplate<Button>("UI/Kit/GreenButton");
    for (int i = 0; i < 30; ++i) {
      Button& button = row.Instantiate(list.Content().Owner());
      button.Owner().FindInChildren<Text>()->SetText(fmt::format("Row {}", i));
      listening += button.ClickEvent.Subscribe([this, i] { clicks.push_back(i); });
      rows.push_back(&button);
    }
    listening += Input::Current().WorldTouchEvent.Subscribe(
        [this](const Touch& touch) { world.push_back(touch.phase); });
  }

  static Vec2 Middle(const Component& component) {
    return RectTransform::ScreenRectOf(component.Owner()).Center();
  }
  static void Feed(TouchPhase phase, Vec2 position, int finger = 0) {
    Input::Current().Feed(Touch{finger, phase, position});
  }

  void Tap(Vec2 position) {
    Feed(Down, position);
    Feed(Up, position);
    Step();
  }

  void Drag(Vec2 from, Vec2 to) {
    Feed(Down, from);
    // One move is fed per frame, the last of them exactly at the end point, so the list sees a
    // finger with a speed and can glide on.
    for (int i = 1; i <= 10; ++i, Step()) Feed(Move, Lerp(from, to, i / 10.0f));
    Feed(Up, to);
    Step();
  }

  Object& canvas = LoadScene(R"({"Canvas": {}, "children": [
      {"name": "Behind", "template": "UI/Kit/RedButton"},
      {"name": "Frame", "template": "UI/Kit/WindowFrame", "CanvasGroup": {}}]})");
  Object& frame = *canvas.FindChild("Frame");
  ScrollView& list = *frame.FindInChildren<ScrollView>();
  std::vector<Button*> rows;
  std::vector<int> clicks;
  std::vector<TouchPhase> world;
  Connections listening;
};

TEST_F(WindowTest, APressThatClosesItsWindowNeverReachesTheWorld) {
  Button& close = frame.FindChild("Header/Close")->Get<Button>();
  listening += close.ClickEvent.Subscribe([&] { frame.SetActive(false); });
  const Vec2 position = Middle(close);
  Tap(position);
  EXPECT_FALSE(frame.IsActive());
  EXPECT_THAT(world, testing::IsEmpty());

  // The same point lies over the world now that the window is closed, which shows that the first
  // tap was held back by the window and not by its position.
  Tap(position);
  EXPECT_THAT(world, ElementsAre(Down, Up));
}

TEST_F(WindowTest, AWindowMayVanishUnderTheFinger) {
  const Vec2 position = Middle(*rows[0]);
  Feed(Down, position);
  frame.Destroy();
  Step();
  // The finger moves over open world after its window is gone, but it began on the window, so the
  // world must not hear of it.
  Feed(Move, kWorld);
  Feed(Up, position);
  Step();
  EXPECT_THAT(world, testing::IsEmpty());
  EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(WindowTest, ADragFromTheWorldCarriesOnAcrossTheWindow) {
  const Vec2 row = Middle(*rows[1]);
  Drag(kWorld, row);
  // One Down, ten Moves and one Up: the window takes none of them, though the drag ends on a row.
  EXPECT_EQ(world.size(), 12u);
  EXPECT_THAT(clicks, testing::IsEmpty());
  EXPECT_EQ(Middle(*rows[1]), row);
}

TEST_F(WindowTest, OnlyALiveButtonClicksAndOnlyOneAtATime) {
  Feed(Down, Middle(*rows[0]));
  Feed(Down, Middle(*rows[1]), 1);
  // The second finger goes down and up on its own button while the first still holds row 0, and
  // must not click.
  Feed(Up, Middle(*rows[1]), 1);
  Feed(Up, Middle(*rows[0]));
  Feed(Down, Middle(*rows[2]));
  Feed(Cancel, Middle(*rows[2]));
  rows[3]->SetInteractable(false);
  Tap(Middle(*rows[3]));
  frame.Get<CanvasGroup>().SetInteractable(false);
  Tap(Middle(*rows[4]));
  EXPECT_THAT(clicks, ElementsAre(0));
  // Disabled buttons do not click but still stop touches from reaching the world. A fully
  // transparent group, below, stops none.
  EXPECT_THAT(world, testing::IsEmpty());

  frame.Get<CanvasGroup>().SetAlpha(0);
  EXPECT_FALSE(Input::Current().IsOverUI(Middle(*rows[0])));
}

TEST_F(WindowTest, ADragScrollsInsteadOfClickingAndGlidesOnWhileTheGameIsPaused) {
  Time::SetScale(0);
  const Vec2 start = Middle(*rows[5]);
  Drag(start, start + Vec2(0, 150));
  const float released = Middle(*rows[5]).y;
  ASSERT_TRUE(RunUntil([&] { return !list.IsMoving(); }));
  EXPECT_GT(released, start.y);
  EXPECT_GT(Middle(*rows[5]).y, released);
  EXPECT_THAT(clicks, testing::IsEmpty());

  // The wheel brings the list back to its top. Dragging down from there pulls it past its end, and
  // it has to settle where it started, though game time stands still.
  list.Wheel(100);
  Drag(start, start - Vec2(0, 200));
  RunFor(1);
  EXPECT_NEAR(Middle(*rows[5]).y, start.y, 0.01f);
}

TEST_F(WindowTest, ATapOnAFlungListStopsItAndOnlyTheNextOneClicks) {
  const Vec2 start = Middle(*rows[5]);
  Drag(start, start + Vec2(0, 150));
  // The row's position is read afresh, because the list has moved since the drag began and is
  // still moving.
  Tap(Middle(*rows[7]));
  EXPECT_FALSE(list.IsMoving());
  EXPECT_THAT(clicks, testing::IsEmpty());

  Tap(Middle(*rows[7]));
  EXPECT_THAT(clicks, ElementsAre(7));
}

TEST_F(WindowTest, TheWheelScrollsAListAndDoesNotPinch) {
  const float top = Middle(*rows[0]).y;
  Input::Current().Feed(WheelTurn{Middle(list), -100});
  Step();
  EXPECT_NEAR(Middle(*rows[0]).y, top + list.Range(), 0.01f);
  EXPECT_THAT(world, testing::IsEmpty());
}

TEST_F(WindowTest, CentringWorksWhileTheWindowIsScaledToNothing) {
  // At scale zero the window's screen positions fall together, so the distance to scroll cannot be
  // worked out from them.
  frame.SetLocalScale(Vec3(0));
  list.ScrollToCenter(rows[15]->Owner().Get<RectTransform>());
  frame.SetLocalScale(Vec3(1));
  EXPECT_NEAR(Middle(*rows[15]).y, Middle(list).y, 0.01f);
}

TEST_F(WindowTest, QueriesSeeScrolledOutRowsButNothingCovered) {
  const std::vector<ShownButton> buttons = ButtonsOnShow();
  // The close button and thirty rows; the button behind the window is covered and left out.
  // Scrolled out rows stay among the buttons but their texts do not, so the last text is that of
  // row 10.
  ASSERT_EQ(buttons.size(), 31u);
  EXPECT_EQ(buttons[0].button->Owner().name, "Close");
  EXPECT_FALSE(buttons[1].isScrolledOut);
  EXPECT_EQ(buttons[30].label, "Row 29");
  EXPECT_TRUE(buttons[30].isScrolledOut);
  EXPECT_EQ(TextsOnShow().back().text->GetText(), "Row 10");

  Resources::Current().LoadTemplate("UI/Kit/Backdrop").Instantiate(canvas);
  EXPECT_THAT(ButtonsOnShow(), testing::IsEmpty());
}

TEST_F(WindowTest, PaintingTakesFewBatchesAndRasterisesOnce) {
  CanvasPainter painter;
  const size_t stamps = painter.Paint().pages.at(0).written.size();
  Step();
  const CanvasDrawList& painted = painter.Paint();
  // An unchanged count means that the second painting wrote nothing new to the page.
  EXPECT_EQ(painted.pages[0].written.size(), stamps);
  ASSERT_EQ(painted.batches.size(), 2u);
  EXPECT_EQ(painted.batches[1].clip, RectTransform::ScreenRectOf(list.Owner()));
}

}  // namespace
}  // namespace Corvane
