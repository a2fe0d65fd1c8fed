/*
 * Exercises the small tools on their own: two kinds of state machine in scenes built from JSON, a
 * weighted picker, and helpers for sequences, colored text and layers. The state machine tests
 * find the current state by searching the scene, since just the active state's object turns up
 * there. After that they step the engine and search again.
 */
#include "engine/physics/layers.h"
#include "framework/core/tools/colored_text.h"
#include "framework/core/tools/sequences.h"
#include "framework/core/tools/simple_state_machine.h"
#include "framework/core/tools/spatial.h"
#include "framework/core/tools/state_machine.h"
#include "framework/core/tools/weight_map.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using namespace StateMachines;
using Tools = EngineTest;

TEST_F(Tools, AStateMachinePassesThroughStatesUntilOneHoldsIt) {
  RegisterFrameworkTypes(Types());
  // A leads to B, since its first rule never holds. B's way back to A is not taken, so the pass
  // goes on to C, where "canBeExited": false stops it. C then gives way to D, which has no
  // transition of its own. The transition on the scene's root applies whatever the state and leads
  // to End after one second.
  Object& scene = LoadScene(R"({"StateMachine": {"initialState": "A"},
    "Transition": {"rule": "Late", "state": "End"}, "children": [
      {"name": "Always", "AndRule": {}}, {"name": "Never", "OrRule": {}}, {"name": "Late", "DelayRule": {"delay": 1}},
      {"name": "A", "State": {}, "Transition": [{"rule": "Never", "state": "End"}, {"rule": "Always", "state": "B"}]},
      {"name": "B", "State": {}, "Transition": [{"rule": "Always", "state": "A"}, {"rule": "Always", "state": "C"}]},
      {"name": "C", "State": {"canBeExited": false}, "Transition": {"rule": "Always", "state": "D"}},
      {"name": "D", "State": {}, "active": false},
      {"name": "End", "State": {}}]})");
  StateMachine& machine = scene.Get<StateMachine>();
  std::vector<std::string> entered;
  // Subscribed before Initialize, or the first state entered would be missed.
  const Connection listening =
      machine.OnStateChanged.Subscribe([&](State& state) { entered.push_back(state.Owner().name); });
  machine.Initialize();

  RunFor(0.5f);
  EXPECT_THAT(scene.FindAllInChildren<State>(), ElementsAre(scene.FindChild("D")->Find<State>()));
  RunFor(1);
  // A and B were merely passed through and are not reported. By now 1.5 seconds have gone by,
  // enough for the delay of 1.
  EXPECT_THAT(entered, ElementsAre("C", "D", "End"));
}

struct Lamp : SimpleStateMachine<SimpleState> {
  FIELDS(Lamp, (SimpleStateMachine<SimpleState>), (), ());
};
struct Dark : SimpleState {
  FIELDS(Dark, (SimpleState), (), ());
};
struct Lit : SimpleStateOf<Lamp> {
  // Leaves at the first Update, so a single Step is enough to see the switch.
  void Update() override { GetStateMachine().Enter<Dark>(); }
  FIELDS(Lit, (SimpleStateOf<Lamp>), (), ());
};

TEST_F(Tools, ASimpleStateMachineSwitchesByClass) {
  Types().Add<Lamp>();
  Types().Add<Dark>();
  Types().Add<Lit>();
  Object& scene = LoadScene(
      R"({"Lamp": {"initialState": "On"}, "children": [{"name": "Off", "Dark": {}}, {"name": "On", "Lit": {}}]})");
  EXPECT_THAT(scene.FindAllInChildren<SimpleState>(), ElementsAre(&scene.Get<Lamp>().GetState<Lit>()));
  Step();
  EXPECT_THAT(scene.FindAllInChildren<SimpleState>(), ElementsAre(&scene.Get<Lamp>().GetState<Dark>()));
  // Dark and Lit both derive from SimpleState, but a state is looked up by its own class, so the
  // base finds none.
  EXPECT_THROW(scene.Get<Lamp>().Enter<SimpleState>(), std::logic_error);
}

struct Prize {
  int Weight() const { return weight; }
  bool operator==(const Prize&) const = default;
  int weight;
};

TEST_F(Tools, AWeightMapPicksByWeightAndIsUsedUp) {
  WeightMap<Prize> map({{0}, {1}, {3}}, {5, 9});
  std::map<int, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[map.GetRandomItem().weight];
  EXPECT_EQ(picks[0], 0);
  // The weights add up to 4, so weight 3 should take three quarters of 4000 picks. The standard
  // deviation is about 27, which makes 120 a margin of more than four deviations.
  EXPECT_NEAR(picks[3], 3000, 120);

  // Unlike GetRandomItem, this hands out the items, the one of weight 0 included, and leaves the
  // map empty.
  EXPECT_THAT(map.GetItem(), testing::UnorderedElementsAre(Prize{0}, Prize{1}, Prize{3}));
  EXPECT_TRUE(map.IsEmpty());
}

TEST_F(Tools, SmallHelpers) {
  using namespace EnumerableExtensions;
  const std::vector<int> numbers{13, 25, 3, 45};
  const auto lastDigit = [](int number) { return number % 10; };
  // The last digits are 3, 5, 3, 5, and the first number with each digit is kept. MaxBy likewise
  // gives 25, the first of the two that end in 5.
  EXPECT_EQ(AsString(DistinctBy(numbers, lastDigit), [](int n) { return std::to_string(n); }), "13, 25");
  EXPECT_EQ(MaxBy(numbers, lastDigit), 25);
  EXPECT_THAT(Shuffle(numbers), testing::UnorderedElementsAreArray(numbers));
  // An empty sequence has no element to give, so both helpers throw instead of making one up.
  EXPECT_THROW(MaxBy(std::vector<int>(), lastDigit), std::logic_error);
  EXPECT_THROW(RandomElement(std::vector<int>()), std::logic_error);

  EXPECT_EQ(StringLogExtensions::ToYellow("x"), "<color=#FFEB04>x</color>");
  EXPECT_EQ(LayerMaskExtensions::GetIndex({Layer::Airplane}), static_cast<int>(Layer::Airplane));
}

}  // namespace
}  // namespace Corvane
