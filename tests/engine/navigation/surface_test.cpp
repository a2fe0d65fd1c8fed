/*
 * Loads small scenes and asks the walkable surface which spots are open and which can be reached
 * from one another. Blocks come from scenery, models, NavBlock and NavObstacle, and all of them
 * must be cut out of the areas. The tests go from one scene with every kind of block, through
 * obstacles that come and go, to a random field compared with the footprints themselves.
 */
#include <fmt/format.h>

#include "engine/navigation/nav_block.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/plane.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using NavSurfaceTest = EngineTest;

bool IsWalkable(float x, float z) {
  return NavSurface::Current()->SamplePosition({x, 0, z}, 0.01f).has_value();
}

class EarlySampler : public Component {
 public:
  // Runs while the scene loads. The spot lies under Pile, so the answer shows whether a child's
  // obstacle already counted by then.
  void Init() { sampled = NavSurface::Current()->SamplePosition({0.5f, 0, 0}, 3); }
  std::optional<Vec3> sampled;

  FIELDS(EarlySampler, (Component), (), ());
};

TEST_F(NavSurfaceTest, IsItsAreasLessEveryKindOfBlockFromInjectionOn) {
  Types().Add<EarlySampler>();
  Author("Hut", R"({"$type": "Model", "blocks": [[0, 0, 2, 2]], "shapes": []})");
  Object& scene = LoadScene(R"({"Context": {}, "EarlySampler": {},
    "NavSurface": {"areas": [[-10, -10, 10, 10], [[9, -5], [30, 0], [9, 5]]]},
    "Scenery": {"props": [["Hut", -6, 0]]},
    "children": [{"name": "Pile", "NavObstacle": {"blocks": [[0, 0, 2, 2]]}},
                 {"name": "Hut", "position": [6, 0, 0], "NavBlock": {}, "ModelRenderer": {"model": "Hut"}},
                 {"name": "Wall", "position": [0, 0, 6], "rotation": 45, "NavBlock": {"blocks": [[0, 0, 0.1, 6]]}}]})");

  // Pile ends at x = 1 and walkable ground begins about 0.4 beyond it, hence 1.4.
  EXPECT_NEAR(scene.Get<EarlySampler>().sampled.value().x, 1.4f, 0.2f);
  for (Vec2 open : {Vec2(3, 0), Vec2(20, 0), Vec2(-1.5f, 7.5f)}) EXPECT_TRUE(IsWalkable(open.x, open.y));
  // The wall is turned by 45 degrees, so (1.5, 7.5) lies on it and (-1.5, 7.5) beside it. At x =
  // 20 the triangle is open to about 2.4 either side of z = 0, which leaves out z = 4.
  for (Vec2 shut : {Vec2(-6, 0), Vec2(6, 0), Vec2(1.5f, 7.5f), Vec2(20, 4)}) {
    EXPECT_FALSE(IsWalkable(shut.x, shut.y));
  }
  EXPECT_TRUE(NavSurface::Current()->CanReach({-9, 0, -9}, {25, 0, 0}));
  EXPECT_FALSE(NavSurface::Current()->SamplePosition({0, 0, 0}, 1));
}

TEST_F(NavSurfaceTest, OverlappingObstaclesBlockUntilTheLastIsGone) {
  // The two blocks span x from -11 to 1 and from -1 to 11, so a single gate shuts the whole width
  // and also overlaps itself in the middle.
  Author("Gate", R"({"NavObstacle": {"blocks": [[-5, 0, 12, 1], [5, 0, 12, 1]]}})");
  Object& scene = LoadScene(R"({"NavSurface": {"areas": [[-10, -10, 10, 10]]}, "children": [
    {"name": "A", "template": "Gate"}, {"name": "B", "template": "Gate"}, {"name": "C", "template": "Gate"}]})");
  const auto isOpen = [] { return NavSurface::Current()->CanReach({0, 0, -8}, {0, 0, 8}); };

  scene.FindChild("A")->Get<NavObstacle>().SetEnabled(false);
  scene.FindChild("B")->SetActive(false);
  EXPECT_FALSE(isOpen());
  scene.FindChild("C")->Destroy();
  Step();
  EXPECT_TRUE(isOpen());

  // Moved while inactive, the gate must block at its new place and leave z = 0 open.
  scene.FindChild("B")->SetPosition({0, 0, 4});
  scene.FindChild("B")->SetActive(true);
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(IsWalkable(0, 0));
}

TEST_F(NavSurfaceTest, HasNoHolesOrLeaksAmongManyBlocks) {
  Rng rng(3);
  std::string blocks = "[0, 0, 1, 1]";
  for (int i = 0; i < 900; ++i) {
    const Vec2 at{rng.Range(-75.0f, 75.0f), rng.Range(-85.0f, 85.0f)};
    blocks += fmt::format(", [{}, {}, {}, {}, {}]", at.x, at.y, 0.1f + i % 3, 0.2f + i % 4, i * 37);
  }
  Object& scene = LoadScene(fmt::format(
      R"({{"NavSurface": {{"areas": [[-75, -85, 75, 85]]}}, "NavBlock": {{"blocks": [{}]}}}})", blocks));
  const std::vector<Footprint> footprints = scene.Get<NavBlock>().Footprints();

  for (int i = 0; i < 10000; ++i) {
    const Vec2 spot{rng.Range(-74.0f, 74.0f), rng.Range(-84.0f, 84.0f)};
    const auto isWithin = [&](float margin) {
      return std::ranges::any_of(footprints,
                                 [&](const Footprint& block) { return block.Covers(spot, margin); });
    };
    const bool isWalkable = IsWalkable(spot.x, spot.y);
    // The two margins leave room for the clearance around blocks: an open spot must be more than
    // 0.05 from every block, a shut one within 1 of some block.
    ASSERT_TRUE(isWalkable ? !isWithin(0.05f) : isWithin(1))
        << spot.x << ", " << spot.y << ": " << isWalkable;
  }
}

}  // namespace
}  // namespace Corvane
