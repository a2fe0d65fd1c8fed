/*
 * Checks how containers build and connect objects, and how a signal bus passes signals on. The
 * farm types write a word to the shared `trace` from their hooks, so the order of injection,
 * start, ticks and disposal can be read off as one list. The later tests use bare containers and a
 * bus, without a scene.
 */
#include "engine/inject/context.h"
#include "engine/inject/signal_bus.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> trace;

struct Hen;

// Hen and Egg need each other, which constructors could not satisfy; through `Init` each can be
// given the other once both exist.
struct Egg : IInitializable {
  void Init(Hen& given) { hen = &given; }
  void Initialize() override { trace.push_back("egg"); }
  Hen* hen = nullptr;
};

struct Hen : IInitializable, ILateTickable, IDisposable {
  void Init(Egg& given) { egg = &given; }
  void Initialize() override { trace.push_back("hen"); }
  void LateTick() override { trace.push_back("late"); }
  void Dispose() override { trace.push_back("disposed"); }
  Egg* egg = nullptr;
};

struct Farm : Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Hen>();
    container.Bind<Egg>();
  }
  FIELDS(Farm, (Installer), (), ());
};

struct Visitor : Component {
  void Init(Hen&) { trace.push_back("visitor"); }
  void Start() override { trace.push_back("start"); }
  FIELDS(Visitor, (Component), (), ());
};

struct Farmer : Visitor {
  void Init(Egg&) { trace.push_back("farmer"); }
  FIELDS(Farmer, (Visitor), (), ());
};

// Has no `Init` of its own, so the trace shows those of Visitor and Farmer being called once each,
// base first.
struct Apprentice : Farmer {
  FIELDS(Apprentice, (Farmer), (), ());
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, ComposesScenesWithCyclesAndHooksInBindingOrder) {
  Types().Add<Farm>();
  Types().Add<Apprentice>();
  // The list is global, so words from an earlier run in the same process would otherwise still be
  // in it.
  trace.clear();
  Object& first = LoadScene(R"({"Context": {}, "Farm": {}, "children": [{"Apprentice": {}}]})", "First");
  Hen& hen = first.NearestContainer()->Resolve<Hen>();
  EXPECT_EQ(hen.egg->hen, &hen);
  EXPECT_EQ(&LoadScene(R"({"Context": {}})").NearestContainer()->Resolve<Hen>(), &hen);

  Step();
  engine.reset();
  EXPECT_THAT(trace, ElementsAre("visitor", "farmer", "hen", "egg", "start", "late", "disposed"));
}

struct Number {
  explicit Number(int value = 0) : value(value) {}
  int value;
};

struct Counter {
  void Init(const Number& own, std::vector<Number*> bound, Hen* maybe) {
    sum = own.value * 100;
    for (const Number* number : bound) sum += number->value;
    hasHen = maybe != nullptr;
  }
  int sum = 0;
  bool hasHen = true;
};

TEST_F(ContainerTest, GivesListsExtrasAndOptionalsAndExplainsFailures) {
  Container parent;
  Container child(&parent);
  parent.Bind<Number>(1);
  parent.Bind<Number>(2);
  child.Bind<Number>(4);

  const Number extra(9);
  const ExtraArgument extras[] = {ExtraArgument::Of(extra)};
  const auto counter = child.Instantiate<Counter>(extras);
  // The extra 9 is taken for `own` and gives 900; the list holds only the bound numbers, 1 and 2
  // from the parent and 4 from the child, which add 7.
  EXPECT_EQ(counter->sum, 907);
  EXPECT_FALSE(counter->hasHen);

  // The child's one binding hides the parent's two. Once it is gone those two are left, and
  // neither can be chosen.
  EXPECT_EQ(child.Resolve<Number>().value, 4);
  child.Unbind<Number>();
  EXPECT_THAT([&] { child.Resolve<Number>(); }, ThrowsMessage<std::exception>(HasSubstr("More than one")));
  EXPECT_THAT([&] { child.Instantiate<Egg>(); },
              ThrowsMessage<std::exception>(HasSubstr("Corvane.Hen, needed by Corvane.Egg")));
}

TEST(SignalBusTest, ReachesSubscribersOfDeclaredInterfaces) {
  struct IEnding {};
  struct Failing : IEnding {
    int code = 0;
  };
  SignalBus bus;
  EXPECT_THROW(bus.Fire<Failing>(), std::logic_error);
  bus.Declare<Failing, IEnding>();
  bus.Declare<IEnding>();

  std::vector<int> heard;
  const Connection any = bus.Subscribe<IEnding>([&] { heard.push_back(-1); });
  const Connection one = bus.Subscribe<Failing>([&](const Failing& signal) { heard.push_back(signal.code); });
  bus.Fire(Failing{.code = 5});
  // Failing's own subscriber is heard before that of its interface, though it subscribed later.
  EXPECT_THAT(heard, ElementsAre(5, -1));
}

}  // namespace
}  // namespace Corvane
