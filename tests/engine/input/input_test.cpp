/*
 * Feeds raw touches, wheel turns and key presses to the input and checks what the following frames
 * make of them. The fixture gathers every WorldTouchEvent in `touches`, and Phases() reduces that
 * list to what the tests compare. Feeding delivers no touch by itself; a step has to follow.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using enum TouchPhase;

class InputTest : public EngineTest {
 protected:
  std::vector<TouchPhase> Phases() const {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : touches) phases.push_back(touch.phase);
    return phases;
  }

  Input& input = Input::Current();
  std::vector<Touch> touches;
  Connection listening =
      input.WorldTouchEvent.Subscribe([this](const Touch& touch) { touches.push_back(touch); });
};

TEST_F(InputTest, EveryTouchHasOneBeginningAndOneEnd) {
  // The leading Move and Up have no Down before them and vanish. The second Down cancels the first
  // touch before it begins its own, and the Up after CancelTouches finds nothing left to end.
  for (const TouchPhase phase : {Move, Up, Down, Down, Move}) input.Feed(Touch{0, phase, {10, 10}});
  input.CancelTouches();
  input.Feed(Touch{0, Up, {10, 10}});
  EXPECT_TRUE(touches.empty());

  Step();
  EXPECT_THAT(Phases(), testing::ElementsAre(Down, Cancel, Down, Move, Cancel));
}

TEST_F(InputTest, TheWheelPlaysAPinchThatIsNoTap) {
  for (const float notches : {2.0f, -2.0f}) {
    touches.clear();
    input.Feed(WheelTurn{{100, 100}, notches});
    RunFor(1);

    ASSERT_GT(touches.size(), 4u);
    const float before = glm::distance(touches[0].position, touches[1].position);
    const float after = glm::distance(touches.rbegin()[0].position, touches.rbegin()[1].position);
    // Turning either way must give a positive product: fingers spread to 1.2 times with 2 notches
    // give 0.4, and closed to 0.8 times with -2 also 0.4.
    EXPECT_GT((after / before - 1) * notches, 0.2f);
    EXPECT_THAT(Phases(), testing::Contains(Cancel).Times(2));
    EXPECT_THAT(Phases(), testing::Not(testing::Contains(Up)));
  }
}

TEST_F(InputTest, AKeyCountsForOneFrame) {
  input.Feed(KeyPress{"F1"});
  Step();
  EXPECT_TRUE(input.WasPressed("F1"));
  Step();
  EXPECT_FALSE(input.WasPressed("F1"));
}

}  // namespace
}  // namespace Corvane
