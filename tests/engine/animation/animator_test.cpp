/*
 * Drives two copies of one authored figure through their states and checks the state's name, the
 * pose and a diary. The `Reporter` on the state Pick writes to the diary when it is entered and
 * left, and both figures share the one diary bound in the scene's container. `SetUp` builds all
 * this anew for each test, which then sets parameters, steps the engine and reads the result. The
 * step counts fit sixty steps to a second.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/inject/context.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::vector<std::string> lines;
  std::function<void(Animator&)> afterEnter;
};

class DiaryInstaller : public Installer {
  void InstallBindings(Container& container) override { container.Bind<Diary>(); }

  FIELDS(DiaryInstaller, (Installer), (), ());
};

class Reporter : public StateBehaviour {
 public:
  void Init(Diary& injected) { diary = &injected; }
  // The copy has its own `visits`, so the number in a line counts the entries of one animator, not
  // of both.
  std::unique_ptr<StateBehaviour> Clone() const override { return std::make_unique<Reporter>(*this); }
  void OnStateEnter(Animator& animator) override {
    diary->lines.push_back(fmt::format("enter {}", ++visits));
    if (diary->afterEnter) diary->afterEnter(animator);
  }
  void OnStateExit(Animator&) override { diary->lines.push_back("exit"); }

 private:
  Diary* diary = nullptr;
  int visits = 0;

  FIELDS(Reporter, (StateBehaviour), (), ());
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    Types().Add<DiaryInstaller>();
    Types().Add<Reporter>();
    // Pick is locked, so `runs` can't cut it short before `exitTime` 1, the end of its clip. Carry
    // moves the root as well as the hand, to show that its layer leaves the root alone.
    Author("Figure", R"({
      "ModelRenderer": {"model": {"$type": "Model", "shapes": [{"box": [1, 1, 1]}],
                                  "bones": [["arm", "root", 0, 1, 0], ["hand", "arm", 1, 1, 0]]}},
      "Animator": {"controller": {"$type": "AnimatorController",
        "parameters": {"runs": false, "carries": false, "pace": 1, "pick": "trigger"},
        "states": [
          {"name": "Idle"},
          {"name": "Run", "clip": {"$type": "AnimationClip", "length": 1,
                                   "tracks": [{"bone": ["root", "hand"], "pos": [0, 1, 0]}]}},
          {"name": "Pick", "clip": {"$type": "AnimationClip", "length": 1, "loop": false, "tracks": []},
           "speedParameter": "pace", "locked": true, "behaviours": [{"$type": "Reporter"}]}],
        "transitions": [{"to": "Pick", "when": "pick"}, {"from": "Pick", "to": "Idle", "exitTime": 1},
                        {"to": "Run", "when": "runs", "fade": 0.5}, {"from": "Run", "to": "Idle", "when": "!runs"}],
        "layers": [{"bones": ["arm"], "transitions": [{"to": "Carry", "when": "carries"}], "states": [
          {"name": "Free"},
          {"name": "Carry", "clip": {"$type": "AnimationClip", "length": 1,
                                     "tracks": [{"bone": ["root", "hand"], "pos": [0, 5, 0]}]}}]}]}}})");
    Object& scene = LoadScene(R"({"Context": {}, "DiaryInstaller": {},
      "children": [{"name": "A", "template": "Figure"}, {"name": "B", "template": "Figure"}]})");
    animator = scene.FindChild("A")->Get<Animator>();
    other = scene.FindChild("B")->Get<Animator>();
    diary = &scene.NearestContainer()->Resolve<Diary>();
  }

  float Height(int bone) {
    return animator->Owner().Get<ModelRenderer>().CurrentPose().bones[bone].position.y;
  }

  Ref<Animator> animator;
  Ref<Animator> other;
  Diary* diary = nullptr;
};

TEST_F(AnimatorTest, ALockedStatePlaysToItsExitTimeAtBothSpeeds) {
  animator->speed = 2;
  animator->SetFloat("pace", 2);
  animator->SetTrigger("pick");
  animator->SetBool("runs", true);
  // The two speeds multiply: a clip of 1 second at 2 times 2 lasts 0.25 seconds, or 15 steps.
  // After 14 it still plays, after 18 it is over; with only one speed it would take 30.
  Step(14);
  EXPECT_EQ(animator->CurrentState(), "Pick");
  Step(4);
  EXPECT_EQ(animator->CurrentState(), "Run");
  EXPECT_THAT(diary->lines, ElementsAre("enter 1", "exit"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeTaken) {
  animator->Owner().SetActive(false);
  animator->SetTrigger("pick");
  Step(10);
  animator->Owner().SetActive(true);
  Step(10);
  // Pick has played for about 10 of its 60 steps here, so this trigger must be kept until the
  // locked state ends.
  animator->SetTrigger("pick");
  RunFor(5);
  EXPECT_THAT(diary->lines, ElementsAre("enter 1", "exit", "enter 2", "exit"));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndExitsWhenCutOrDestroyed) {
  animator->Play("Pick");
  other->Play("Pick");
  Step();
  animator->Play("Idle");
  other->Owner().Destroy();
  Step(2);
  EXPECT_THAT(diary->lines, ElementsAre("enter 1", "enter 1", "exit", "exit"));
}

TEST_F(AnimatorTest, SwitchedOffFromInsideItExitsOnceAndLaterResumes) {
  diary->afterEnter = [](Animator& entered) { entered.Owner().SetActive(false); };
  animator->SetTrigger("pick");
  RunFor(2);
  EXPECT_THAT(diary->lines, ElementsAre("enter 1", "exit"));
  diary->afterEnter = nullptr;
  // No trigger is set again, so switching the figure on is enough for the second entry.
  animator->Owner().SetActive(true);
  RunFor(2);
  EXPECT_THAT(diary->lines, ElementsAre("enter 1", "exit", "enter 2", "exit"));
}

TEST_F(AnimatorTest, CrossFadesWithoutAJumpAndALayerOverridesOnlyItsBones) {
  animator->SetBool("runs", true);
  Step(15);
  animator->SetBool("runs", false);
  Step();
  // Fifteen steps are half of the 0.5 second fade, so the root stands at half of Run's height of
  // 1. Turning back in mid-fade must start from there, not from 0 or 1.
  EXPECT_NEAR(Height(0), 0.5f, 0.01f);

  animator->SetBool("runs", true);
  animator->SetBool("carries", true);
  RunFor(1);
  EXPECT_FLOAT_EQ(Height(0), 1);
  // Bone 2 is the hand. It hangs from the arm, so the layer covers it too, though it names only
  // the arm.
  EXPECT_FLOAT_EQ(Height(2), 5);
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
  animator->SetBool("flies", true);
  animator->Play("Fly");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("flies"), HasSubstr("Fly")));

  Author("Bad", R"({"$type": "AnimatorController", "states": [{"name": "Idle"}],
                    "transitions": [{"to": "Idle", "when": "!tired"}]})");
  // At run time a wrong name is only logged, as above, but in a controller's data it stops the
  // load.
  EXPECT_THAT([] { Resources::Current().Load<AnimatorController>("Bad"); },
              testing::ThrowsMessage<DataError>(HasSubstr("no parameter tired")));
}

}  // namespace
}  // namespace Corvane
