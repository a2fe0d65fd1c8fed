/*
 * Plays states on two animators that share one controller, then reads the log to see which object
 * hears of a state change, and the speed field to see that a random speed is drawn once.
 */
#include "game/foundation/animation/animator_callbacks.h"

#include "engine/animation/animator.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using AnimatorCallbacksTest = ComposedTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(AnimatorCallbacksTest, AStateReportsToItsOwnReceiverAndKeepsItsRandomSpeed) {
  Compose([](Container& container) { container.Bind<AnimatorCallbacksService>(); });
  Author("Waver",
         R"({"$type": "AnimatorController", "states": [{"name": "Idle"}, {"name": "Wave", "behaviours": [
    {"$type": "AnimatorCallbacksSender", "animationKey": "Wave"}, {"$type": "RandomStateSpeed", "range": [2, 3]}]}]})");
  Object& scene = LoadScene(R"({"Context": {}, "children": [
    {"name": "Heard", "Animator": {"controller": "Waver"}, "AnimatorCallbacksReceiver": {}},
    {"name": "Unheard", "Animator": {"controller": "Waver"}}]})");
  Animator& heard = scene.FindChild("Heard")->Get<Animator>();
  const auto speedIn = [&](std::string_view state) {
    heard.Play(state);
    Step();
    return heard.speed;
  };
  // The exact match on infos below would fail on anything logged while the scene loaded.
  log.infos.clear();

  const float drawn = speedIn("Wave");
  EXPECT_GE(drawn, 2);
  EXPECT_EQ(speedIn("Idle"), 1);
  EXPECT_THAT(log.infos, ElementsAre(fmt::format("Heard({}/Wave) - enter", Animator::StringToHash("Wave")),
                                     EndsWith("exit")));
  // Idle had put the speed back to 1 in between, so an equal value means that the first draw from
  // 2 to 3 was kept and not repeated.
  EXPECT_EQ(speedIn("Wave"), drawn);
  EXPECT_TRUE(log.warnings.empty());

  scene.FindChild("Unheard")->Get<Animator>().Play("Wave");
  Step();
  EXPECT_THAT(log.warnings, ElementsAre(EndsWith("does not have CallbacksReceiver")));
}

}  // namespace

}  // namespace Corvane::Tarnwick
