/*
 * Drives one level camera with fed touches, wheel turns and queued director plans, and reads back
 * its target position, its orthographic size and how often a bell was rung. The fixture builds the
 * scene anew for each test, and its helpers break a gesture into single events with a frame after
 * each. Tapping the bell doubles as the probe for locked control: the tap rings while control is
 * free and stays silent while a plan locks it.
 */
#include "engine/input/input.h"
#include "framework/core/input/input_installer.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/cameras/raycaster.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using enum Cameras::CameraShakeType;
using testing::ElementsAre;

struct Bell : Component {
  int rings = 0;
  FIELDS(Bell, (Component), (), ());
};

struct BellRaycaster : ARaycaster<Bell> {
  void ProcessHit(Bell& bell) override { ++bell.rings; }
  FIELDS(BellRaycaster, (ARaycaster), (), ());
};

struct CameraInstaller : Installer {
  void InstallBindings(Container& container) override {
    container.BindInstance(*Owner().FindInChildren<LevelCamera>());
  }
  FIELDS(CameraInstaller, (Installer), (), ());
};

class LevelCameraTest : public ComposedTest {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  LevelCameraTest() {
    Compose([](Container& container) { InputInstaller().InstallBindings(container); });
    // Compose starts from an empty type registry, so these have to be added after it and before
    // the scene that names them is loaded.
    Types().Add<Bell>();
    Types().Add<BellRaycaster>();
    Types().Add<CameraInstaller>();
    scene = LoadScene(R"({"Context": {}, "CameraInstaller": {}, "Operator": {}, "children": [
      {"name": "Target", "position": [0, 1, 0]},
      {"name": "Bell", "Bell": {}, "RigidBody": {}, "children": [
        {"name": "Clapper", "position": [0, 1, 0], "SphereCollider": {"layer": "Clickable"}}]},
      {"name": "Camera", "rotation": [50, 45, 0], "Camera": {}, "CameraBrain": {},
       "RigCamera": {"follow": "Target", "followDistance": 50, "orthographicSize": 16},
       "BellRaycaster": {"layerMask": ["Clickable"]},
       "LevelCamera": {"movementBounds": {"center": [0, 0, 0], "size": [12, 0, 12]}, "minCameraZoom": 8,
         "maxCameraZoom": 24, "shakeSetUps": [{"type": "Small", "force": 1, "duration": 0.5}]}}]})");
    camera = scene->FindInChildren<LevelCamera>();
    director = scene->Get<Operator>();
    Step();
  }

  void Finger(TouchPhase phase, Vec2 position, int finger = 0) {
    Input::Current().Feed(Touch{finger, phase, position});
    Step();
  }

  // Moves in four equal parts, so {80, -60} passes {20, -15}, {40, -30} and {60, -45}. The lift
  // comes at the last point and adds no travel.
  void DragBy(Vec2 offset) {
    Finger(TouchPhase::Down, kMiddle);
    for (int i = 1; i <= 4; ++i) Finger(TouchPhase::Move, kMiddle + offset * (i / 4.0f));
    Finger(TouchPhase::Up, kMiddle + offset);
  }

  // Projects the collider's position through the camera as it stands, so the aim stays right after
  // a pan or a zoom. Resetting the count to 0 while reading it lets each call judge its own tap.
  bool TapRingsTheBell() {
    const Vec2 position = camera->GetCamera().WorldToScreenPoint({0, 1, 0});
    Finger(TouchPhase::Down, position);
    Finger(TouchPhase::Up, position);
    return std::exchange(scene->FindInChildren<Bell>()->rings, 0) == 1;
  }

  Ref<Object> scene;
  Ref<LevelCamera> camera;
  Ref<Operator> director;
};

TEST_F(LevelCameraTest, TheGroundStaysUnderTheFingerUntilTheBoundsAreReached) {
  DragBy({80, -60});
  const Vec2 grabbed = camera->GetCamera().WorldToScreenPoint({0, 1, 0});
  EXPECT_LT(glm::distance(grabbed, kMiddle + Vec2(80, -60)), 0.1f);

  // The bounds reach 6 to either side of 0 on x and z. With the camera turned by 45 degrees a
  // vertical drag runs along both, so the target ends in the corner.
  DragBy({0, -450});
  EXPECT_EQ(camera->TargetPosition(), Vec3(6, 1, 6));
}

TEST_F(LevelCameraTest, PinchAndWheelZoomWithinTheLimitsWithoutPanning) {
  const float& size = camera->GetCamera().orthographicSize;
  Finger(TouchPhase::Down, kMiddle);
  Finger(TouchPhase::Down, kMiddle + Vec2(0, 100), 1);
  Finger(TouchPhase::Move, kMiddle + Vec2(0, 130), 1);
  Finger(TouchPhase::Move, kMiddle + Vec2(0, 160), 1);
  // The gap between the fingers grew from 100 to 160, so the size went from 16 to 16 * 100 / 160 =
  // 10.
  EXPECT_NEAR(size, 10, 0.01f);
  // A gap of 460 would give about 3.5, which minCameraZoom holds at 8.
  Finger(TouchPhase::Move, kMiddle - Vec2(0, 300));
  EXPECT_EQ(size, 8);
  Finger(TouchPhase::Up, kMiddle - Vec2(0, 300));
  Finger(TouchPhase::Up, kMiddle + Vec2(0, 160), 1);

  Input::Current().Feed(WheelTurn{kMiddle, -2});
  RunFor(1);
  EXPECT_GT(size, 9);
  EXPECT_EQ(camera->TargetPosition(), Vec3(0, 1, 0));
}

TEST_F(LevelCameraTest, AMoveIgnoresDragsAndALaterOneDropsItsCallback) {
  std::vector<int> arrivals;
  camera->MoveTo({5, 0, 0}, 1, [&] { arrivals.push_back(1); });
  camera->MoveTo({0, 9, 0}, 1, [&] { arrivals.push_back(2); });
  DragBy({100, 0});
  // The second goal differs from the start in height alone, so a change in x or z would come from
  // the drag or the first move. The 9 is not taken over: y stays at 1.
  EXPECT_EQ(camera->TargetPosition(), Vec3(0, 1, 0));
  RunFor(2);
  EXPECT_THAT(arrivals, ElementsAre(2));
}

TEST_F(LevelCameraTest, PlansRunInTurnAndLockControlOnlyWhileTheyAskTo) {
  EXPECT_TRUE(TapRingsTheBell());
  const Operator::Plan move = director->MoveCameraTo({2, 0, 0}, 0.5f).LockControl();
  const Operator::Plan hold = director->LockCamera(2).LockControl();
  const Operator::Plan shake = director->ShakeCamera(Small);
  for (const Operator::Plan& plan : {move, hold, shake}) plan.Push();

  // The move ends at 0.5 and the hold at 2.5, so 2.2 falls inside the hold. With the time scale at
  // 0 its last 0.3 seconds do not pass, however long the run.
  RunFor(2.2f);
  EXPECT_TRUE(move.Finished());
  EXPECT_FALSE(TapRingsTheBell());
  Time::SetScale(0);
  RunFor(2);
  EXPECT_FALSE(hold.Finished());

  Time::SetScale(1);
  ASSERT_TRUE(RunUntil([&] { return hold.Finished(); }, 0.5f));
  EXPECT_FALSE(director->IsControlLocked());
  ASSERT_TRUE(RunUntil([&] { return shake.Finished(); }));
  EXPECT_EQ(camera->TargetPosition(), Vec3(2, 1, 0));
  EXPECT_TRUE(TapRingsTheBell());
}

TEST_F(LevelCameraTest, NeitherAReplacedMoveNorAMissingShakeStallsTheQueue) {
  director->MoveCameraTo({5, 0, 0}, 100).LockControl().Push();
  const RoutineHandle waiting =
      director->StartRoutine(director->ShakeCamera(Big).LockControl().WaitUntilFinish());
  Step(5);
  // A replaced move drops its callback, so a plan that waited for that alone would block the shake
  // queued behind it for good.
  camera->MoveTo({1, 0, 0}, 0.2f);
  RunFor(0.5f);

  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_TRUE(TapRingsTheBell());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Camera has no setup for shake type Big"));
}

}  // namespace
}  // namespace Corvane::Tarnwick
