/*
 * Tests the debug overlay through the same input hook that the host uses, then the field listing
 * and the gizmos. The hook's result tells whether the overlay took the input or left it to the
 * game, and Paint() returns null while the overlay is hidden.
 */
#include "debug/overlay/overlay.h"

#include "debug/gizmos/scene_gizmos.h"
#include "game/world/zone.h"
#include "tests/debug/debug_test.h"

namespace Corvane::Tarnwick {
namespace {

using OverlayTest = DebugTest;

TEST_F(OverlayTest, TakesOnlyItsOwnInputAndRunsWhatIsTyped) {
  Overlay& overlay = game->GetEngine().Get<Overlay>();
  const auto& intercept = game->GetEngine().Get<HostHooks>().intercept;
  const auto paint = [&] {
    for (int frame = 0; frame < 12; ++frame) overlay.Paint();
  };
  const auto takesTap = [&](Vec2 position) {
    const bool isTaken = intercept(Touch{0, TouchPhase::Down, position});
    // The release must get the same answer as the press, or the game would see half a tap.
    EXPECT_EQ(intercept(Touch{0, TouchPhase::Up, position}), isTaken);
    return isTaken;
  };
  const Vec2 top{400, 900}, bottom{400, 100};
  EXPECT_EQ(overlay.Paint(), nullptr);
  EXPECT_FALSE(takesTap(top));

  intercept(KeyPress{"F1"});
  paint();
  EXPECT_TRUE(intercept(TypedText{"storage.wood.add 345"}));
  // Two deletions turn 345 into 3 before Return runs the line, hence the reply about 3 Wood below.
  for (const char* key : {"Backspace", "Backspace", "Return"}) EXPECT_TRUE(intercept(KeyPress{key}));
  paint();
  EXPECT_EQ(overlay.GetConsolePanel().Lines().back().text, "3 Wood added");
  EXPECT_TRUE(takesTap(top));
  EXPECT_FALSE(takesTap(bottom));

  // The same key hides the overlay again, after which keys pass through to the game.
  intercept(KeyPress{"F1"});
  EXPECT_EQ(overlay.Paint(), nullptr);
  EXPECT_FALSE(intercept(KeyPress{"Space"}));
}

TEST_F(OverlayTest, EveryFieldOfTheGameCanBeShownAndEveryZoneIsDrawn) {
  std::map<std::string, std::string> fields;
  const auto read = [&](const Authored& target) {
    if (const TypeInfo* type = target.AuthoredType()) {
      type->show(target, [&](std::string_view name, const std::string& value) {
        // Keyed by type and field, so among several objects of one type the last one read wins.
        // The main point is that show() runs on every object.
        fields[fmt::format("{}.{}", type->name, name)] = value;
      });
    }
  };
  for (const Component* component : FindAllInScenes<Component>(Among::All)) read(*component);
  for (const Asset* asset : Resources::Current().LoadedAssets()) read(*asset);
  EXPECT_THAT(fields["Base.beds"], testing::EndsWith("Base/Tent"));

  const Gizmos gizmos = DrawSceneGizmos();
  EXPECT_EQ(gizmos.labels.size(), FindAllInScenes<Zone>().size());
  EXPECT_EQ(gizmos.spheres.size(), 2);
  // The identity matrix shows that drawing leaves no transform behind for whoever draws next.
  EXPECT_EQ(gizmos.matrix, Mat4(1));
}

TEST(Gizmos, ArrowEndsAtItsTargetAndNeedsALength) {
  Gizmos gizmos;
  // Start and end coincide, so there is no direction to draw along.
  gizmos.DrawArrow(kRight, kRight, 1, 2);
  EXPECT_THAT(gizmos.lines, testing::IsEmpty());

  gizmos.DrawArrow(Vec3(0), kForward * 10.f, 1, 2);
  // Starts as a point at the origin, where the arrow starts too, so it does not widen the result.
  // The expected box is 1 to either side, flat in y, and ends exactly at z = 10: the head does not
  // overshoot the target.
  Bounds box{};
  for (const Gizmos::Line& line : gizmos.lines) box = box.Including(line.from).Including(line.to);
  EXPECT_EQ(box.Min(), Vec3(-1, 0, 0));
  EXPECT_EQ(box.Max(), Vec3(1, 0, 10));
}

}  // namespace
}  // namespace Corvane::Tarnwick
