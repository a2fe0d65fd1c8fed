/*
 * Checks the way of a scene to the screen: the stage collects a draw list for a camera,
 * FrameGeometry sorts its triangles into runs, and Renderer paints them. Tests build scenes from
 * JSON text, using the models that the fixture's constructor registers, and then look at the list,
 * at the runs or at pixels read back. Where an object is destroyed, a step comes before
 * collecting, as destruction takes effect at the end of a frame. The pixel tests rest on one
 * scale: 20 metres across 200 pixels, so 10 pixels a metre.
 */
#include "engine/render/stage.h"

#include "engine/core/bitmap.h"
#include "engine/host/gl_context.h"
#include "engine/render/frame_geometry.h"
#include "engine/render/icons.h"
#include "engine/render/model_renderer.h"
#include "engine/render/models/model.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

/// Looks straight down on 20 by 20 metres around the origin, with +Z up the picture.
const RenderView kFromAbove{{}, Euler({90, 0, 0}), {10, 10}};

class StageTest : public EngineTest {
 protected:
  // The block is a cube 4 metres wide around x 0, with a bone 4 metres up and a footprint of 4 by
  // 4. Positions, shadows and pixel columns in the tests are worked out from these sizes.
  StageTest() {
    Author("Block", R"({"$type": "Model", "bones": [["top", "root", 0, 4, 0]], "blocks": [[0, 0, 4, 4]],
                        "shapes": [{"box": 4, "color": "#ff0000"}]})");
    Author("Floor", R"({"$type": "Model", "shapes": [{"quad": 100, "color": "#808080"}]})");
  }

  const DrawList& Collect() { return engine->Get<Stage>().Collect(kFromAbove); }
};

TEST_F(StageTest, APassGetsOnlyWhatFacesItAndReachesThePicture) {
  LoadScene(R"({"Lighting": {"sunAngles": [20, 90]}, "children": [
    {"name": "Seen", "ModelRenderer": {"model": "Block"}},
    {"name": "Inactive", "active": false, "ModelRenderer": {"model": "Block"}},
    {"name": "OnlyItsShadow", "position": [-15, 0, 0], "ModelRenderer": {"model": "Block"}},
    {"name": "ShadowFallsAway", "position": [15, 0, 0], "ModelRenderer": {"model": "Block"}}]})");
  const DrawList& list = Collect();
  FrameGeometry geometry;
  geometry.Build(list);

  // Seen and OnlyItsShadow remain. The picture spans x from -10 to 10 and the block at -15 covers
  // -17 to -13, but with the sun 20 degrees up and shining towards +X, its shadow is about 4 / tan
  // 20 = 11 metres long and reaches in. From 15 it falls further out.
  EXPECT_EQ(list.Meshes().size(), 2u);
  // Only the block in view gives standing triangles, and none that face down, away from the
  // camera.
  EXPECT_TRUE(std::ranges::all_of(geometry.Standing(), [](const WorldTriangle& triangle) {
    return std::abs(triangle[0].position.x) <= 2 && triangle[0].normal.y >= 0;
  }));
  // The block out of view must still be here, or its shadow would be missing from the picture.
  EXPECT_TRUE(
      std::ranges::any_of(geometry.ShadowCasters(), [](const auto& corners) { return corners[0].x < -10; }));
}

TEST_F(StageTest, FacesTurnedFromTheSunAreDrawnApartForNoShadowCanReachThem) {
  LoadScene(R"({"Lighting": {"sunAngles": [48, 112]}, "ModelRenderer": {"model": "Block"}})");
  // As in play, the top and the -X side are lit, and the -Z side is in shade.
  const DrawList& list = engine->Get<Stage>().Collect({{}, Euler({50, 45, 0}), {10, 10}});
  FrameGeometry geometry;
  geometry.Build(list);
  const Vec3 sun = list.GetLight().SunDirection();
  // The sun's direction is the way its light travels, so a negative product means a face turned
  // towards the sun.
  const auto facing = [&](const WorldTriangle& triangle) { return glm::dot(Vec3(triangle[0].normal), sun); };

  // The camera sees three faces of two triangles each: the top and the -X side make the 4, the -Z
  // side the 2.
  ASSERT_EQ(geometry.Standing().size(), 4u);
  ASSERT_EQ(geometry.InShade().size(), 2u);
  for (const WorldTriangle& triangle : geometry.Standing()) EXPECT_LT(facing(triangle), 0);
  for (const WorldTriangle& triangle : geometry.InShade()) EXPECT_GE(facing(triangle), 0);
}

TEST_F(StageTest, AFrameBuiltOnSeveralThreadsIsTheOneThatOneThreadBuilds) {
  Author("Glass", R"({"$type": "Model", "shapes": [{"box": 2, "color": "#3080ff80"}]})");
  std::string children;
  // Fifteen to a row, x runs from -14 to 14 in steps of 2 and z from -12 to 10.5 in steps of 2.5.
  // Every seventh is glass, which fills the translucent run.
  for (int i = 0; i < 150; ++i) {
    // Some cross the picture's edge, some lie beyond it, every third is outlined.
    children += fmt::format(R"({}{{"position": [{}, 0, {}], {}"ModelRenderer": {{"model": "{}"}}}})",
                            i ? "," : "", i % 15 * 2 - 14, i / 15 * 2.5f - 12,
                            i % 3 ? "" : R"("Outline": {}, )", i % 7 ? "Block" : "Glass");
  }
  LoadScene(fmt::format(R"({{"Lighting": {{"sunAngles": [48, 112]}}, "children": [
    {{"ModelRenderer": {{"model": "Floor"}}}}, {}]}})",
                        children));
  const DrawList& list = engine->Get<Stage>().Collect({{}, Euler({50, 45, 0}), {10, 10}});
  FrameGeometry alone(0), together(3);
  alone.Build(list);
  together.Build(list);

  // Compares raw bytes, so the order of the triangles has to match as well as their values, to the
  // last bit.
  const auto bytes = [](const auto& run) {
    const auto span = std::as_bytes(std::span(run));
    return std::vector<std::byte>(span.begin(), span.end());
  };
  // Without these three checks, runs that are empty on both sides would compare equal and prove
  // little.
  EXPECT_GT(alone.Standing().size(), 300u);
  EXPECT_FALSE(alone.Translucent().empty());
  EXPECT_FALSE(alone.Silhouettes().empty());
  EXPECT_EQ(bytes(alone.Standing()), bytes(together.Standing()));
  EXPECT_EQ(bytes(alone.InShade()), bytes(together.InShade()));
  EXPECT_EQ(bytes(alone.Floor()), bytes(together.Floor()));
  EXPECT_EQ(bytes(alone.Ground()), bytes(together.Ground()));
  EXPECT_EQ(bytes(alone.Translucent()), bytes(together.Translucent()));
  EXPECT_EQ(bytes(alone.ShadowCasters()), bytes(together.ShadowCasters()));
  EXPECT_EQ(bytes(alone.Silhouettes()), bytes(together.Silhouettes()));
}

TEST_F(StageTest, ModelsComeAndGoWithTheirObjectsAndShareTheNearestOutline) {
  Object& scene = LoadScene(R"({"Outline": {}, "children": [
    {"name": "A", "ModelRenderer": {"model": "Block"}}, {"name": "B", "ModelRenderer": {"model": "Block"}},
    {"name": "Doomed", "ModelRenderer": {"model": "Block"}},
    {"name": "Own", "Outline": {"enabled": false}, "ModelRenderer": {"model": "Block"}}]})");
  scene.FindChild("Doomed")->Destroy();
  Step();

  std::vector<int> outlines;
  // A and B share the scene's outline at index 0. Own has a nearer one, which is disabled, so it
  // gets -1 and does not fall back to the scene's.
  for (const MeshDraw& draw : Collect().Meshes()) outlines.push_back(draw.outline);
  EXPECT_THAT(outlines, testing::UnorderedElementsAre(0, 0, -1));
}

TEST_F(StageTest, AFollowerIsDrawnOnTheMovingBoneButTheSimulationFindsItAtRest) {
  struct Lift : Tracked, PoseSource {
    // Bone 0 is the root and bone 1 is top. The 3 comes on top of the bone's rest height of 4.
    void WritePose(const Skeleton&, Pose& pose) override { pose.bones[1].position.y = 3; }
  } lift;
  Object& scene = LoadScene(R"({"position": [1, 0, 0], "ModelRenderer": {"model": "Block"}, "children": [
    {"name": "Hat", "BoneFollower": {"bone": "top", "offset": [0, 0, 2]}, "ModelRenderer": {"model": "Block"}}]})");
  scene.Get<ModelRenderer>().SetPoseSource(lift);

  // Mesh 1 is the hat: x 1 from the scene, y 4 + 3 = 7, z 2 from the offset. The object's own
  // position stays at the rest height of 4.
  EXPECT_EQ(Vec3(Collect().Meshes().at(1).toWorld[3]), Vec3(1, 7, 2));
  EXPECT_EQ(scene.FindChild("Hat")->Position(), Vec3(1, 4, 2));
}

TEST_F(StageTest, SceneryFillsRowsAndScattersClearOfBlocks) {
  Author("Tuft", R"({"$type": "Model", "shapes": [{"blob": 0.1}]})");
  const auto& scenery = LoadScene(R"({"position": [100, 0, 0], "Scenery": {
    "rows": [{"models": ["Block"], "path": [[0, 0], [0, 8]], "spacing": 4}],
    "scatter": [{"models": ["Tuft"], "area": [-6, 0, 6, 8], "avoid": [[-6, 0, 0, 8]], "count": 30}]}})")
                            .Get<Scenery>();

  // A row of 8 metres at a spacing of 4 holds 2 blocks, centred at z 2 and 6. The 30 tufts come
  // after them, hence the drop(2) below.
  ASSERT_EQ(scenery.Props().size(), 32u);
  // The avoided strip takes x from -6 to 0 and the blocks take -2 to 2, which leaves 2 to 6 of the
  // area.
  for (const Scenery::Prop& tuft : scenery.Props() | std::views::drop(2)) EXPECT_GT(tuft.matrix[3].x, 2);
  ASSERT_EQ(scenery.Footprints().size(), 2u);
  EXPECT_EQ(scenery.Footprints()[1].center, Vec3(100, 0, 6));
  // At x 100 the scenery lies far outside the picture, which ends at 10.
  EXPECT_TRUE(Collect().Meshes().empty());
}

class RendererTest : public StageTest {
 protected:
  static constexpr Vec2Int kSize{200, 200};

  // Rows count from the top, so with +Z up the picture, z 5 is at row 100 - 5 * 10 = 50.
  static glm::ivec4 Pixel(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = &bitmap.pixels[(y * bitmap.size.x + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  // Declared before the renderer, so that the context is there when the renderer is made and still
  // there when it is destroyed.
  GlContext context;
  Renderer renderer;
};

TEST_F(RendererTest, DrawsModelsTheirShadowsAndTheirOutlines) {
  LoadScene(R"({"Lighting": {"sunAngles": [45, 90]}, "ModelRenderer": {"model": "Floor"}, "children": [
    {"name": "Block", "position": [0, 0, 5], "Outline": {"color": "#0000ff"}, "ModelRenderer": {"model": "Block"}}]})");
  renderer.DrawWorld(Collect(), kSize);
  const Bitmap frame = renderer.ReadPixels();

  EXPECT_GT(Pixel(frame, 100, 50).r, 200);
  EXPECT_EQ(Pixel(frame, 100, 50).b, 0);
  // With the sun 45 degrees up, the shadow is as long as the block is high: 4 metres, columns 120
  // to 160. Column 60 on the other side is open floor.
  EXPECT_LT(Pixel(frame, 140, 50).g, Pixel(frame, 60, 50).g * 0.8);
  EXPECT_EQ(Pixel(frame, 60, 50), Pixel(frame, 140, 150));
  // The block's edge is at column 80. The outline lies outside it, covers 78 and has ended by 76.
  EXPECT_EQ(Pixel(frame, 78, 50), glm::ivec4(0, 0, 255, 255));
  EXPECT_EQ(Pixel(frame, 76, 50), Pixel(frame, 60, 50));
}

TEST_F(RendererTest, WhatStandsInFrontHidesAnOutlineAndGetsNoneOfIt) {
  LoadScene(R"({"children": [
    {"name": "Block", "Outline": {"color": "#0000ff"}, "ModelRenderer": {"model": "Block"}},
    {"name": "Roof", "position": [2, 5, 0], "scale": [1, 1, 2], "ModelRenderer": {"model": "Block"}}]})");
  renderer.DrawWorld(Collect(), kSize);
  const Bitmap frame = renderer.ReadPixels();

  EXPECT_EQ(Pixel(frame, 78, 100).b, 255);
  // The block spans columns 80 to 120 and the roof above it 100 to 140, so the block's right edge
  // and the outline there are hidden under the roof.
  for (int x = 81; x < 139; ++x) EXPECT_EQ(Pixel(frame, x, 100).b, 0) << x;
}

TEST_F(RendererTest, TheCanvasIsClippedAndFollowsItsAtlasWhileAnIconIsDrawnAside) {
  const glm::u8vec4 white(255);
  // The triangle covers the whole picture, and its corners all sample the last texel of a 2 by 2
  // page. Canvas y counts upwards, so the clip leaves the lowest 50 rows, 150 to 199.
  CanvasDrawList canvas{
      .vertices = {{{0, 0}, {1, 1}, white}, {{0, 400}, {1, 1}, white}, {{400, 0}, {1, 1}, white}},
      .indices = {0, 1, 2},
      .batches = {{.clip = {{0, 0}, {200, 50}}, .indexCount = 3}},
      .pages = {{.id = 1, .bitmap = {{2, 2}, std::vector<uint8_t>(16, 255)}}}};
  renderer.DrawWorld(Collect(), kSize);
  renderer.DrawCanvas(canvas);
  const glm::ivec4 background = Pixel(renderer.ReadPixels(), 10, 10);

  renderer.DrawWorld(Collect(), kSize);
  // Drawn between the world and the canvas, so it must leave the large picture as the target of
  // what follows.
  const Bitmap icon = DrawIcon(renderer, {&Resources::Current().Load<Model>("Block")}, 32);
  // Byte 12 is the red of the last texel, so white turns to cyan. The page keeps its id, and the
  // rectangle in written tells that this texel has changed.
  canvas.pages[0].bitmap.pixels[12] = 0;
  canvas.pages[0].written.push_back({{1, 1}, {1, 1}});
  renderer.DrawCanvas(canvas);
  const Bitmap frame = renderer.ReadPixels();

  EXPECT_EQ(Pixel(frame, 10, 190), glm::ivec4(0, 255, 255, 255));
  EXPECT_EQ(Pixel(frame, 10, 140), background);
  // This is the canvas triangle; those of the icon are not counted in.
  EXPECT_EQ(renderer.Stats().triangles, 1);
  EXPECT_EQ(Pixel(icon, 0, 0).a, 0);
  EXPECT_GT(Pixel(icon, 16, 16).r, 150);
}

}  // namespace
}  // namespace Corvane
