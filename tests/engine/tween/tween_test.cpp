/*
 * Plays tweens, curves and sequences on a small scene and checks where the box stands and which
 * notes were left. Callbacks and coroutines write into one shared list, so its order shows what
 * ran and what was silenced. Step counts frames of a sixtieth of a second, so 30 frames are half a
 * second, while RunFor and engine->Step take seconds.
 */
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;

MATCHER_P(IsAt, point, "") { return glm::distance(arg, Vec3(point)) < 0.01f; }

class TweenTest : public EngineTest {
 protected:
  std::function<void()> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  // The tween comes by value because the coroutine keeps its own copy while suspended; a reference
  // to a caller's temporary would dangle. The note is left whether the tween completes or is
  // killed.
  Coroutine Await(Tween tween) {
    co_await tween;
    notes.push_back("resumed");
  }

  Object& scene = LoadScene("{}");
  Object& box = scene.CreateChild("Box");
  std::vector<std::string> notes;
  Routines routines;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  ForEachConstant<Ease>([](std::string_view name, Ease ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << name << " at " << i;
    }
  });
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST(CurveTest, PassesThroughItsKeysAndNeverOvershoots) {
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
  const Curve curve({{0, 0}, {0.1f, 0.9f}, {0.8f, 1}, {1, 1}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
  for (int i = -10; i < 110; ++i)
    EXPECT_LE(curve.Evaluate(i / 100.f), curve.Evaluate((i + 1) / 100.f) + 1e-6f);
}

TEST_F(TweenTest, TakesItsStartWhenItStartsAndEndsOnTime) {
  const Tween tween = Tweens::Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done"));
  Step(20);
  box.SetPosition({2, 0, 0});
  Step(40);
  // Thirty frames of delay and thirty of the move have passed. Halfway in time the default ease
  // stands at 0.75, and the start of x = 2 was taken when the delay ran out: 2 + 0.75 * 8 = 8.
  EXPECT_THAT(box.Position(), IsAt(Vec3(8, 0, 0)));
  Step(30);
  EXPECT_EQ(box.Position(), Vec3(10, 0, 0));
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyRealTimePlaysWhileTheClockIsStopped) {
  Time::SetScale(0);
  Tweens::Move(box, kUp, 0.5f);
  Tweens::Scale(box, 2, 0.5f).SetRealTime();
  RunFor(1);
  EXPECT_EQ(box.Position(), Vec3(0));
  EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, ABlendedYoyoRidesOnAnotherMove) {
  Tweens::LocalMoveBy(box, kUp, 0.25f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
  Step(15);
  box.SetPosition(box.Position() + kRight);
  Step(40);
  // Frame 55 is 10 frames into the fourth leg of 15, which runs down: 1 - 10/15 = 1/3. The x of 1
  // survives because the tween adds its change to the position instead of overwriting it.
  EXPECT_THAT(box.Position(), IsAt(Vec3(1, 1 / 3.f, 0)));
}

TEST_F(TweenTest, ASpeedBasedTurnLastsAsLongAsItsAngle) {
  const Tween turn = Tweens::LookAt(box, kRight, 180).SetSpeedBased();
  Step(29);
  EXPECT_TRUE(turn.IsPlaying());
  Step(2);
  EXPECT_FALSE(turn.IsPlaying());
  EXPECT_THAT(box.Forward(), IsAt(kRight));
}

TEST_F(TweenTest, FollowsAPathAtAnEvenPaceFacingAlongIt) {
  const Vec3 waypoints[] = {{10, 2, 10}, {0, 0, 1}, {0, 2, 10}};
  const Tween move = Tweens::Path(box, waypoints, 6, 0.f).SetSpeedBased().SetEase(Ease::Linear);
  // Stepping inside the condition leaves the last, shorter step unmeasured, as the tween is
  // inactive after it. A speed of 6 makes 0.1 a frame.
  for (Vec3 before = box.Position(); Step(), move.IsActive(); before = box.Position()) {
    ASSERT_NEAR(glm::distance(before, box.Position()), 0.1f, 0.015f);
    ASSERT_THAT(box.Up(), IsAt(kUp));
  }
  EXPECT_THAT(box.Position(), IsAt(waypoints[0]));
  EXPECT_GT(box.Forward().x, 0.99f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndLeaveTheDiceAlone) {
  // A copy of the generator: had the shake drawn from the shared one, the next values of the two
  // would differ.
  Rng untouched = Random();
  Tweens::PunchScale(box, Vec3(0.2f), 0.3f, 0);
  Tweens::ShakePosition(box, {1, 0, 1}, 0.3f, 20);
  Step(7);
  EXPECT_NEAR(box.LocalScale().x, 1.2f, 0.01f);
  EXPECT_NE(box.Position(), Vec3(0));
  EXPECT_EQ(box.Position().y, 0);
  RunFor(1);
  EXPECT_EQ(box.LocalScale(), Vec3(1));
  EXPECT_EQ(box.Position(), Vec3(0));
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(TweenTest, ASequenceLaysItsPartsOutInTime) {
  const Sequence sequence = Sequence(scene)
                                .InsertCallback(0.5f, Note("inserted"))
                                .Append(Tweens::MoveBy(box, kRight, 1))
                                .Join(Tweens::Scale(box, 3, 0.5f))
                                .AppendCallback(Note("appended"))
                                .AppendInterval(0.5f)
                                .Append(Tweens::MoveBy(box, kUp, 1));
  // The callback inserted at 0.5 already makes the sequence that long, so the first move runs from
  // 0.5 to 1.5, the joined scale from 0.5 to 1, the interval to 2 and the last move to 3.
  EXPECT_FLOAT_EQ(sequence.Duration(), 3);
  Step(60);
  EXPECT_EQ(box.LocalScale(), Vec3(3));
  EXPECT_THAT(notes, ElementsAre("inserted"));
  sequence.OnComplete(Note("done")).Complete();
  EXPECT_THAT(box.Position(), IsAt(Vec3(1, 1, 0)));
  EXPECT_THAT(notes, ElementsAre("inserted", "appended", "done"));
}

TEST_F(TweenTest, NoLoopLosesItsCallbacksInALongFrame) {
  const Tween taps = Sequence(scene).AppendCallback(Note("tap")).AppendInterval(0.01f).SetLoops(3);
  Sequence(scene).Append(taps).AppendCallback(Note("end"));
  engine->Step(0.1f);
  EXPECT_THAT(notes, ElementsAre("tap", "tap", "tap", "end"));
}

TEST_F(TweenTest, DiesWithItsTargetOrOwnerAndReleasesWhoeverWaits) {
  Object& owner = scene.CreateChild("Owner");
  Object& other = scene.CreateChild("Other");
  routines.Start(Await(Tweens::Move(box, kUp, 1).OnComplete(Note("target"))));
  routines.Start(Await(Tweens::Move(other, kUp, 1).OwnedBy(owner).OnComplete(Note("owner"))));
  Sequence(scene).Append(Tweens::Scale(box, 2, 1)).AppendCallback(Note("played on"));
  Step(10);
  box.Destroy();
  owner.Destroy();
  RunFor(2);
  // Neither OnComplete runs for a killed tween, yet both waiting coroutines resume. The sequence
  // belongs to the scene, so it loses its scaling part with the box but still plays to its
  // callback.
  EXPECT_THAT(notes, ElementsAre("resumed", "resumed", "played on"));
  EXPECT_LT(other.Position().y, 0.5f);
}

TEST_F(TweenTest, ACallbackMayKillCompleteOrDestroyWhatCalledIt) {
  const Sequence killed(scene);
  killed.Append(
      Sequence(scene).AppendCallback([=] { killed.Kill(); }).AppendCallback(Note("after the kill")));

  const Sequence completed(scene);
  // Completing from inside the first callback runs the one at 5 seconds early. The run of 6
  // seconds below goes past that time, so a second call would show.
  completed.AppendCallback([=] { completed.Complete(); }).InsertCallback(5, Note("once"));

  auto owner = std::make_unique<Tracked>();
  Sequence(*owner).AppendCallback([&] { owner.reset(); }).AppendCallback(Note("after the owner"));

  Tweens::Move(box, kUp, 0).OnComplete([&] {
    for (int i = 0; i < 100; ++i) Tweens::Scale(box, 2, 1);
  });
  RunFor(6);
  EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(TweenTest, AFailingCallbackKillsOnlyItsTween) {
  // The interval of 9 seconds outlasts the run, so "resumed" can come only from the sequence being
  // killed by the exception.
  routines.Start(
      Await(Sequence(scene).AppendCallback([] { throw std::runtime_error("broken"); }).AppendInterval(9)));
  Tweens::Move(box, kUp, 0.1f);
  RunFor(0.5f);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_THAT(notes, ElementsAre("resumed"));
  EXPECT_EQ(box.Position(), kUp);
}

}  // namespace
}  // namespace Corvane
