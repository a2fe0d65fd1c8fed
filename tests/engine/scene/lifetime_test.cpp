/*
 * Checks when hooks, event handlers, coroutines and destruction take their turns. Probes and test
 * coroutines append lines to one global trace, so the order of its lines stands for the order of
 * the calls. Taking the trace also empties it, and each comparison thus covers only what happened
 * since the last one.
 */
#include "engine/assets/scene_loader.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> trace;

class Probe : public Component {
 public:
  Coroutine Forever() {
    // A shared_ptr runs its deleter even for a null pointer, so this traces the moment when the
    // coroutine's frame is destroyed, the one way out of the endless loop.
    const std::shared_ptr<void> onEnd(nullptr, [](void*) { trace.push_back("unwound"); });
    for (;;) co_await WaitFrame();
  }

 private:
  void Note(const char* hook) { trace.push_back(Owner().name + " " + hook); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

  FIELDS(Probe, (Component), (), ());
};

class Thrower : public Component {
 public:
  int updates = 0;

 private:
  void Update() override {
    // Counted before the throw, so that the count shows the update was reached.
    ++updates;
    throw std::runtime_error("boom");
  }
};

class LifetimeTest : public EngineTest {
 protected:
  // Scenes name Probe in their JSON, so its type must be registered before they load. Thrower is
  // added from code alone.
  LifetimeTest() { Types().Add<Probe>(); }

  static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
  // The trace outlives the fixture, so lines left by one test would otherwise count in the next.
  void SetUp() override { trace.clear(); }

  Routines routines;
  RoutineHandle handle;

  // Takes the line by value: a coroutine keeps its parameters in its frame, while a temporary
  // behind a reference could be gone when it resumes.
  Coroutine Note(std::string line) {
    trace.push_back(line);
    co_return;
  }

  Coroutine StopSelf() {
    co_await WaitFrame();
    // Stops the very routine that is running. The rest of this function still runs, but the
    // coroutine that awaits it is not resumed.
    handle.Stop();
    trace.push_back("stopped");
  }

  Coroutine AroundStopSelf() {
    co_await StopSelf();
    co_await Note("never");
  }

  Coroutine After(float seconds, bool real) {
    if (real) {
      co_await WaitRealSeconds(seconds);
    } else {
      co_await WaitSeconds(seconds);
    }
    trace.push_back(real ? "real" : "game");
  }

  Coroutine Await(Future<int> number) { trace.push_back(std::to_string(co_await number)); }

  Coroutine Watch(Ref<Object> object) {
    // Once the object is destroyed, reading its name through the Ref throws from inside the
    // condition.
    co_await WaitUntil([object] { return object->name == "never"; });
  }
};

TEST_F(LifetimeTest, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Object& scene = LoadScene(R"({"children": [
      {"name": "a", "Probe": {}, "children": [{"name": "b", "Probe": {}}]},
      {"name": "c", "active": false, "Probe": {}}]})");
  // Awake and enable go object by object, parents first, and the starts follow after all of them.
  // The inactive c gets no hook yet.
  EXPECT_THAT(TakeTrace(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start"));

  const Ref<Probe> b = scene.FindChild("a/b")->Get<Probe>();
  scene.FindChild("a")->Destroy();
  EXPECT_TRUE(b);
  Step();
  // Disabling goes from the parent down, destroying from the child up.
  EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "b disable", "b destroy", "a destroy"));
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Owner(), StaleRefError);

  scene.FindChild("c")->SetActive(true);
  Step();
  const Connection flush = engine->FlushEvent.Subscribe([] { trace.push_back("flush"); });
  engine->Quit();
  // The flush comes after the disable hooks, so what they change is still in time for it.
  EXPECT_THAT(TakeTrace(), ElementsAre("c awake", "c enable", "c start", "c quit", "c disable", "flush"));
}

TEST_F(LifetimeTest, HandlersMayChangeOrDestroyTheirEvent) {
  auto event = std::make_unique<Event<int>>();
  Connection second, added;
  const Connection first = event->Subscribe([&](int round) {
    second.Disconnect();
    if (round == 1) added = event->Subscribe([] { trace.push_back("added"); });
    if (round == 3) event.reset();
  });
  second = event->Subscribe([] { trace.push_back("second"); });

  // Round 1 cuts off second before its turn and adds a handler, which waits for the next raise.
  // Round 2 runs it, giving the one line expected. Round 3 destroys the event before its turn
  // comes, so event is null after the loop.
  for (const int round : {1, 2, 3}) event->Raise(round);
  EXPECT_THAT(TakeTrace(), ElementsAre("added"));
  EXPECT_FALSE(added.IsConnected());
}

TEST_F(LifetimeTest, RoutineStoppedFromInsideEndsItsCallersToo) {
  handle = routines.Start(AroundStopSelf());
  Step(3);
  EXPECT_THAT(TakeTrace(), ElementsAre("stopped"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LifetimeTest, UnloadingASceneEndsItsRoutines) {
  LoadScene("{}", "First");
  Object& scene = LoadScene(R"({"Probe": {}})");
  handle = scene.Get<Probe>().StartRoutine(scene.Get<Probe>().Forever());
  TakeTrace();

  const Future<> unloaded = engine->Get<SceneLoader>().UnloadAsync(scene);
  Step();
  EXPECT_TRUE(unloaded.IsDone());
  // The routine unwinds before the component is disabled, so its locals are destroyed while the
  // component is still whole.
  EXPECT_THAT(TakeTrace(), ElementsAre("unwound", "Test disable", "Test destroy"));
}

TEST_F(LifetimeTest, WaitsFollowTheirOwnClocks) {
  routines.Start(After(0.5f, /*real=*/false));
  routines.Start(After(0.5f, /*real=*/true));
  Time::SetScale(0);
  Step(30);
  EXPECT_THAT(TakeTrace(), ElementsAre("real"));

  Time::SetScale(1);
  engine->Step(60);  // A stall counts as a tenth of a second.
  // At 60 frames a second, 0.1 + 23 / 60 = 0.483 seconds falls short of 0.5, and the 24th frame
  // completes it. The 30 frames at scale 0 added no game time, though they made half a real
  // second.
  Step(23);
  EXPECT_THAT(TakeTrace(), ElementsAre());
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("game"));

  const Future<int> number;
  routines.Start(Await(number));
  // Resumes the waiting coroutine at once, without a step. The coroutine holds a copy of the
  // future, and copies share one result.
  number.Complete(7);
  EXPECT_THAT(TakeTrace(), ElementsAre("7"));
}

TEST_F(LifetimeTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Object& scene = LoadScene("{}");
  Object& watched = scene.CreateChild("watched");
  handle = routines.Start(Watch(watched));
  watched.Destroy();
  Step();

  scene.Add<Thrower>();
  const Thrower& second = scene.Add<Thrower>();
  Step();
  EXPECT_EQ(second.updates, 1);
  EXPECT_FALSE(handle.IsRunning());
  // The stale wait comes last: the object goes at the end of the first step, and in the second the
  // updates run before the routine.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("boom"), HasSubstr("boom"), HasSubstr("StaleRefError")));
}

TEST_F(LifetimeTest, TransformsFollowTheirParents) {
  Object& scene = LoadScene(R"({"children": [
      {"name": "a", "position": [1, 0, 0], "rotation": 90, "scale": 2,
       "children": [{"name": "b", "position": [0, 0, 1], "rotation": [20, 30, 40]}]}]})");
  Object& b = *scene.FindChild("a/b");
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by (1,
  // 0, 0).
  EXPECT_LT(glm::distance(b.Position(), Vec3(3, 0, 0)), 1e-4f);
  scene.FindChild("a")->SetLocalPosition({0, 5, 0});
  // Keeps b where it is in the world, at (0, 5, 0) + (2, 0, 0). The turns about the upright axis
  // add up: 90 + 30 = 120.
  b.SetParentInPlace(scene);
  EXPECT_LT(glm::distance(b.LocalPosition(), Vec3(2, 5, 0)), 1e-4f);
  EXPECT_LT(glm::distance(EulerAngles(b.LocalRotation()), Vec3(20, 120, 40)), 1e-2f);
}

}  // namespace
}  // namespace Corvane
