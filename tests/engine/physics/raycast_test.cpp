/*
 * Casts rays straight down on a turned plank and a sphere above it, and compares the height of the
 * hit. Layers, activity and scale decide which collider may answer.
 */
#include "engine/physics/raycast.h"

#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using RaycastTest = EngineTest;

TEST_F(RaycastTest, FindsTheNearestRunningColliderOnItsLayers) {
  Object& scene = LoadScene(R"({"children": [
    {"name": "Plank", "rotation": 45, "scale": [1, 2, 1], "BoxCollider": {"layer": "Clickable", "size": [1, 1, 8]}},
    {"name": "Plane", "RigidBody": {}, "children": [
      {"name": "Nose", "SphereCollider": {"layer": "Airplane", "center": [2, 5, 2], "radius": 1}}]}]})");
  const auto height = [](Vec3 from, LayerMask layers = LayerMask::Everything()) {
    const std::optional<RaycastHit> hit = Raycast({from, -kUp}, layers);
    // No hit gives -100, far below everything in the scene.
    return hit ? hit->point.y : -100;
  };

  EXPECT_NEAR(height({2, 20, 2}), 6, 1e-4f);
  // At 0.6 from the centre, the sphere of radius 1 is 0.8 high: 5 + 0.8.
  EXPECT_NEAR(height({2.6f, 20, 2}), 5.8f, 1e-4f);
  EXPECT_NEAR(height({2, 20, 2}, {Layer::Clickable}), 1, 1e-4f);
  EXPECT_NEAR(height({2, 3, 2}), 1, 1e-4f) << "The sphere is behind the ray";
  EXPECT_EQ(height({-2, 20, 2}), -100) << "Inside the plank's bounds, but beside the plank";
  EXPECT_EQ(Raycast({{2, 20, 2}, -kUp})->collider->AttachedBody()->Owner().name, "Plane");

  scene.FindChild("Plane")->SetActive(false);
  // A plank scaled to nothing must not be hit either, nor disturb the cast.
  scene.FindChild("Plank")->SetLocalScale(Vec3(0));
  EXPECT_EQ(height({2, 20, 2}), -100);
}

}  // namespace
}  // namespace Corvane
