/*
 * Checks where the camera puts world points on the screen, how a rig steers it, and how it blends
 * from one rig to another. Each test loads a scene from JSON and compares points with fixed
 * values, the rig tests after stepping the engine. The screen starts at 540 by 960 pixels, which
 * the expected points rely on.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/rig_noise.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using CameraTest = EngineTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  LoadScene(R"({"position": [1, 20, 2], "rotation": [90, 0, 0], "Camera": {"orthographicSize": 16}})");
  const Camera& camera = *Camera::Main();
  // The camera looks straight down from x 1, z 2 and sees 16 units above and below the middle, so
  // 9 to each side on this screen: x 10, z -14 is the bottom right corner.
  EXPECT_THAT(camera.WorldToScreenPoint({10, 0, -14}), IsNear(Vec3(540, 0, 20)));
  EXPECT_THAT(camera.ScreenPointToRay({0, 960}).At(20), IsNear(Vec3(-8, 0, 18)));
  engine->screenSize = {1280, 720};
  EXPECT_THAT(camera.WorldToScreenPoint({17, 0, 18}), IsNear(Vec3(1000, 720, 20)));
}

TEST_F(CameraTest, ARigOnTheCamerasOwnObjectFollowsWithinTheFrameAndShakesWithoutDrifting) {
  Object& scene = LoadScene(R"({"children": [{"name": "Target"},
    {"name": "Camera", "rotation": [50, 45, 0], "Camera": {}, "CameraBrain": {},
     "RigCamera": {"follow": "Target", "followDistance": 60, "orthographicSize": 12},
     "RigNoise": {"frequencyGain": 1, "profile": {"$type": "NoiseProfile",
       "position": [{"amplitude": [1, 1, 0], "frequency": 3}], "rotation": [{"amplitude": [2, 2, 2], "frequency": 2}]}}}]})");
  const auto targetOnScreen = [] { return Camera::Main()->WorldToScreenPoint({5, 0, 7}); };
  Vec3 seenLate;
  const Connection late = engine->During(Phase::LateUpdate, [&] { seenLate = targetOnScreen(); });
  scene.FindChild("Target")->SetPosition({5, 0, 7});
  Step();
  EXPECT_THAT(seenLate, IsNear(Vec3(270, 480, 60)));
  EXPECT_EQ(Camera::Main()->orthographicSize, 12);

  RigNoise& noise = *scene.FindInChildren<RigNoise>();
  noise.amplitudeGain = 1;
  Step(10);
  EXPECT_THAT(seenLate, testing::Not(IsNear(Vec3(270, 480, 60))));
  noise.amplitudeGain = 0;
  Step();
  // The rig sits on the very object that shakes, so any shake left behind in its position would
  // show here as drift.
  EXPECT_THAT(seenLate, IsNear(Vec3(270, 480, 60)));
}

TEST_F(CameraTest, BlendsToTheForemostRigAndBackWhenItIsDestroyed) {
  Object& scene =
      LoadScene(R"({"children": [{"name": "Camera", "Camera": {}, "CameraBrain": {"blendSeconds": 1}},
    {"name": "Home", "RigCamera": {}},
    {"name": "Near", "active": false, "position": [10, 0, 0], "RigCamera": {"lookAt": "Home"}}]})");
  const CameraBrain& brain = *scene.FindInChildren<CameraBrain>();
  EXPECT_FALSE(brain.IsBlending());

  scene.FindChild("Near")->SetActive(true);
  RunFor(0.5f);
  EXPECT_TRUE(brain.IsBlending());
  // Half of the 1 second blend is over, so the camera is halfway from 0 to 10.
  EXPECT_THAT(brain.Owner().Position(), IsNear(Vec3(5, 0, 0)));
  RunFor(0.6f);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_THAT(brain.Owner().Forward(), IsNear(-kRight));

  scene.FindChild("Near")->Destroy();
  RunFor(1.1f);
  EXPECT_THAT(brain.Owner().Position(), IsNear(Vec3(0)));
}

}  // namespace
}  // namespace Corvane
