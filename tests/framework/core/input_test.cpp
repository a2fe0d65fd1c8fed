/*
 * Made-up touches are fed to the input, and the gesture events that come out are compared in
 * order. The fixture sets small round thresholds and has Record turn every event it listens to
 * into a word in a shared list; Play feeds a batch of touches, steps one frame and hands that list
 * over. The last two tests stand apart: one starts the input actions from an incomplete map, the
 * other works out the rotation of a drag.
 */
#include "framework/core/input/custom_input_settings.h"
#include "framework/core/input/touch_input_provider.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class WithInputActions : public EngineTest {
 protected:
  WithInputActions() { RegisterFrameworkTypes(Types()); }
};

class Gestures : public WithInputActions {
 protected:
  Gestures() {
    settings.dragThreshold = 10;
    settings.swipeThreshold = 50;
    settings.maxSwipeTime = 0.5f;
    settings.swipeAngle = 30;
    input.Init(settings);
    input.Initialize();

    Record(input.OnTap, [](Vec2) { return "tap"; });
    Record(input.OnPointerDown, [](Vec2) { return "down"; });
    Record(input.OnPointerUp, [](Vec2) { return "up"; });
    Record(input.OnDragStart, [](const Drag& drag) { return fmt::format("start {}", drag.startPosition.x); });
    Record(input.OnDrag, [](const Drag& drag) { return fmt::format("drag {}", drag.Delta().x); });
    Record(input.OnDragEnd, [](const Drag&) { return "end"; });
    Record(input.OnSwipe, [](const Swipe& swipe) { return swipe.ToString(); });
    Record(input.OnPinchStart, [](const Pinch&) { return "pinch start"; });
    Record(input.OnPinch,
           [](const Pinch& pinch) { return fmt::format("pinch {}", pinch.NormalizedDelta()); });
    Record(input.OnPinchEnd, [](const Pinch&) { return "pinch end"; });
  }

  template <class Argument, class Describe>
  void Record(const Event<Argument>& event, Describe describe) {
    // The connection is added to listening, which is declared after input and heard and so is
    // destroyed before them.
    listening +=
        event.Subscribe([this, describe](Argument argument) { heard.push_back(describe(argument)); });
  }

  /// What was raised since the last call.
  std::vector<std::string> Play(std::initializer_list<Touch> touches) {
    // The whole batch goes in before the one Step, so a complete gesture can fall into a single
    // frame.
    for (const Touch& touch : touches) Input::Current().Feed(touch);
    Step();
    return std::exchange(heard, {});
  }

  CustomInputSettings settings;
  InputProvider input;
  std::vector<std::string> heard;
  Connections listening;
};

TEST_F(Gestures, APressIsATapUnlessItDragsOrIsCanceled) {
  // Moving 9 stays under the drag threshold of 10, so the press still counts as a tap.
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {0, Move, {9, 0}}, {0, Up, {9, 0}}}),
              ElementsAre("down", "up", "tap"));
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {0, Cancel, {0, 0}}}), ElementsAre("down", "up"));
  // The first drag carries the whole way from the press.
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {0, Move, {10, 0}}, {0, Move, {25, 0}}, {0, Up, {25, 0}}}),
              ElementsAre("down", "start 10", "drag 25", "end", "up"));
}

TEST_F(Gestures, AQuickLongDragAlongAnAxisIsASwipe) {
  // Gives the first word raised by the release: the swipe's name if it was one, otherwise "end".
  // The opening move covers 10 units, just enough to start a drag, and its words are dropped. The
  // wait lies between that move and the release.
  const auto flick = [&](Vec2 way, float seconds) {
    Play({{0, Down, {0, -10}}, {0, Move, {0, 0}}});
    RunFor(seconds);
    return Play({{0, Up, way}}).front();
  };
  // (94, 34) is about 100 long and about 20 degrees off the x axis, within the limits of 50 and
  // 30.
  EXPECT_EQ(flick({94, 34}, 0), "Right");
  EXPECT_EQ(flick({0, -60}, 0), "Down");
  // The same way, but 0.6 seconds exceeds the 0.5 allowed. The next two fail by length, 40 against
  // 50, and by angle, 45 degrees against 30.
  EXPECT_EQ(flick({94, 34}, 0.6f), "end");
  EXPECT_EQ(flick({40, 0}, 0), "end");
  EXPECT_EQ(flick({70, 70}, 0), "end");
  // Changed after Init, so the input has to read the fixture's settings when it needs them. At 60,
  // a 45 degree way fits both axes and the two names are joined.
  settings.swipeAngle = 60;
  EXPECT_EQ(flick({70, 70}, 0), "UpRight");
}

TEST_F(Gestures, APinchEndsWithEitherFingerAndIsNoTap) {
  // The distance between the fingers grows from 100 to 200, hence 2. The third finger takes no
  // part and raises nothing.
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {1, Down, {100, 0}}, {2, Down, {7, 7}}, {1, Move, {200, 0}}}),
              ElementsAre("down", "pinch start", "pinch 2"));
  // Finger 0 ends the pinch, and what finger 1 does afterwards starts neither a drag nor a tap.
  EXPECT_THAT(Play({{2, Up, {7, 7}}, {0, Up, {0, 0}}, {1, Move, {50, 0}}, {1, Up, {50, 0}}}),
              ElementsAre("pinch end", "up"));
  // Both fingers begin at one point, so there is no distance to divide by; the pinch must report 0
  // rather than infinity.
  EXPECT_THAT(
      Play({{0, Down, {0, 0}}, {1, Down, {0, 0}}, {1, Move, {5, 0}}, {1, Up, {5, 0}}, {0, Up, {0, 0}}}),
      ElementsAre("down", "pinch start", "pinch 0", "pinch end", "up"));
}

TEST_F(Gestures, DisablingEndsWhatIsUnderWayAndLeavesNothingStuck) {
  // Leaves a press, a drag and a pinch all under way; the words so far are dropped.
  Play({{0, Down, {0, 0}}, {0, Move, {20, 0}}, {0, Move, {200, 0}}, {1, Down, {300, 0}}});
  input.Disable();
  // The three words close the pinch, the drag and the press. Finger 2, pressed while input is
  // disabled, adds none.
  EXPECT_THAT(Play({{1, Up, {300, 0}}, {2, Down, {0, 0}}, {2, Up, {0, 0}}}),
              ElementsAre("pinch end", "end", "up"));

  input.Enable();
  // Finger 0 went down before the disabling, so its remaining touches are ignored until it is
  // pressed anew.
  EXPECT_THAT(Play({{0, Move, {90, 0}}, {0, Up, {90, 0}}}), IsEmpty());
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {0, Up, {0, 0}}}), Contains("tap"));
}

TEST_F(Gestures, AHandlerMayDisableInput) {
  // Disables the input in the middle of handling a touch. The drag and press are closed once, and
  // the moves still waiting in the batch raise nothing.
  listening += input.OnDragStart.Subscribe([&] { input.Disable(); });
  EXPECT_THAT(Play({{0, Down, {0, 0}}, {0, Move, {20, 0}}, {0, Move, {40, 0}}, {0, Up, {40, 0}}}),
              ElementsAre("down", "start 20", "end", "up"));
}

TEST_F(Gestures, TheMouseTapsOnceAndPinchesWithAFinger) {
  constexpr int64_t kMouse = Touch::kMouseFinger;
  EXPECT_THAT(Play({{kMouse, Down, {0, 0}}, {kMouse, Up, {0, 0}}}), ElementsAre("down", "up", "tap"));
  // The mouse serves as one of the two fingers: the distance falls from 10 to 5, hence 0.5.
  EXPECT_THAT(Play({{kMouse, Down, {0, 0}}, {1, Down, {10, 0}}, {kMouse, Move, {5, 0}}}),
              ElementsAre("down", "pinch start", "pinch 0.5"));
}

TEST_F(WithInputActions, AMapThatLacksAnActionStopsTheStart) {
  Author("Settings/Input/InputActions", R"({"$type": "InputActionAsset", "controlSchemes": [],
    "maps": [{"name": "Gameplay", "actions": [{"name": "PointerMove", "type": "Value"}], "bindings": []}]})");
  // The map has PointerMove but no Tap, and the lookup fails already in the constructor.
  EXPECT_THAT([] { InputActions(); }, testing::ThrowsMessage<std::exception>("There is no input action Tap"));
}

TEST(DragRotation, IsCounterclockwise) {
  const Drag drag{.startPosition = {2, 1}, .previousPosition = {0, 1}, .currentPosition = {1, 2}};
  // Seen from (1, 1), the start lies at 0 degrees, the previous position at 180 and the current
  // one at 90. The whole way is therefore 90 and the last step is -90.
  EXPECT_FLOAT_EQ(drag.GetOverallRotation({1, 1}), 90);
  EXPECT_FLOAT_EQ(drag.GetDeltaRotation({1, 1}), -90);
  // The current position is the center itself and has no direction from there, so the result is 0.
  EXPECT_EQ(drag.GetDeltaRotation({1, 2}), 0);
}

}  // namespace
}  // namespace Corvane
