/*
 * Builds models and animation clips from short pieces of JSON and checks the resulting meshes,
 * skeletons and poses by their numbers. Make writes an asset to a file and loads it through
 * Resources, so parsing, references between assets and error messages are tested along the way.
 * Meshes are judged by triangle count, signed volume, bounds and colours. Clips are sampled into
 * one shared pose, which a skeleton can then solve into matrices.
 */
#include "engine/render/models/model.h"

#include "engine/render/models/animation_clip.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P3(IsNear, x, y, z, "") {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

class ModelTest : public EngineTest {
 protected:
  template <class T = Model>
  const T& Make(std::string_view fields, std::string name = "") {
    // Assets without a name are numbered, so no two in a test share a file.
    // BadDataNamesTheFileAndTheField relies on this to predict the next name.
    if (name.empty()) name = fmt::format("Asset{}", ++made);
    Author(name, fmt::format(R"({{"$type": "{}", {}}})", ShortTypeName(typeid(T)), fields));
    return Resources::Current().Load<T>(name);
  }

  const Mesh& MeshOf(std::string_view shape) {
    return Make(fmt::format(R"("shapes": [{}])", shape)).GetMesh();
  }

  int made = 0;
};

/// Negative when the faces look inwards. It is measured from a point off the mesh, so a hole shows too.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (const Mesh::Triangle& triangle : mesh.triangles) {
    const auto at = [&](int corner) { return mesh.points[triangle.points[corner]].position - Vec3(3, 5, 7); };
    // A sixth of this product is the signed volume between the point and one face. Over a closed
    // mesh the parts outside it cancel, whatever the point is.
    volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
  }
  return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndLookOutwardsHoweverTheyAreGiven) {
  // With four sides, a circle of radius 1 becomes a square of area 2: the cone has 2 · 3 / 3 = 2
  // and the lathe 2 · 2 = 4. The two L shapes have area 3 and depth 2. They run round in opposite
  // directions, and the second has an extra point on a straight edge, which adds four triangles
  // but no volume.
  const struct {
    std::string_view shape;
    size_t triangles;
    float volume;
  } cases[] = {
      {R"({"box": [1, 2, 3]})", 12, 6},
      {R"({"box": [1, 2, 3], "mirror": "x", "scale": [1, -1, 1]})", 24, 12},
      {R"({"box": [2, 1, 3], "taper": [0, 1]})", 8, 3},
      {R"({"box": 2, "bevel": 0.1})", 44, 7.885f},
      {R"({"cone": [1, 3], "sides": 4})", 6, 2},
      {R"({"lathe": [[1, 2], [1, 0]], "sides": 4})", 12, 4},
      {R"({"sphere": 1, "sides": 4, "rings": 2})", 8, 1.333f},
      {R"({"blob": 1, "jitter": 0})", 20, 2.536f},
      {R"({"beam": [1, 2], "to": [3, 0, 0]})", 12, 6},
      {R"({"rod": [1, 0], "to": [0, -3, 0], "sides": 4})", 6, 2},
      {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 20, 6},
      {R"({"extrude": [[0, 0], [0, 1], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "plane": "zy"})",
       24, 6},
  };
  for (const auto& [shape, triangles, volume] : cases) {
    const Mesh& mesh = MeshOf(shape);
    EXPECT_EQ(mesh.triangles.size(), triangles) << shape;
    EXPECT_NEAR(Volume(mesh), volume, 0.01f) << shape;
  }
}

TEST_F(ModelTest, ShapesLieWhereTheGuideSays) {
  // Smallest and largest corner of each shape. The first box is 2 by 4, turned to 4 by 2 and moved
  // by 1, so x runs from -1 to 3. Its y starts at 0, as boxes stand on their origin.
  const std::tuple<std::string_view, Vec3, Vec3> cases[] = {
      {R"({"box": [2, 1, 4], "rot": 90, "at": [1, 0, 0]})", {-1, 0, -1}, {3, 1, 1}},
      {R"({"cylinder": [1.414, 6], "sides": 4, "axis": "x"})", {-3, -1, -1}, {3, 1, 1}},
      {R"({"extrude": [[0, 0], [3, 0], [0, 2]], "depth": 1, "plane": "zy"})", {-0.5, 0, 0}, {0.5, 2, 3}},
      {R"({"extrude": [[0, 0], [3, 0], [0, 2]], "depth": 1, "plane": "xy"})", {0, 0, -0.5}, {3, 2, 0.5}},
      {R"({"quad": [4, 2], "face": "-x"})", {0, -1, -2}, {0, 1, 2}},
      {R"({"box": 1, "grid": [2, 3, 1, 5, 2, 0]})", {-0.5, 0, -0.5}, {5.5, 5, 0.5}},
      {R"({"box": 1, "radial": [3, 2, 180]})", {-2.5, 0, -0.5}, {2.5, 1, 2.5}},
      {R"({"group": [{"box": 1, "at": [2, 0, 0], "mirror": "x"}], "scale": 2})", {-5, 0, -1}, {5, 2, 1}},
  };
  for (const auto& [shape, min, max] : cases) {
    const Bounds bounds = MeshOf(shape).bounds;
    EXPECT_THAT(bounds.Min(), IsNear(min.x, min.y, min.z)) << shape;
    EXPECT_THAT(bounds.Max(), IsNear(max.x, max.y, max.z)) << shape;
  }
}

TEST_F(ModelTest, TheOutermostRecolouringWinsAndNoneLeavesOut) {
  // The cuff is given in terms of the shirt, so it must be worked out after the shirt has its
  // final colour, not when Body is loaded.
  Make(R"("colors": {"shirt": "#100000", "cuff": "shirt*2"}, "shapes": [
    {"polygon": [[0, 0], [1, 0], [0, 1]], "color": "cuff", "shade": 0}, {"box": 1, "color": "hair"}])",
       "Body");
  const Model& skin =
      Make(R"("shapes": [{"use": "Body", "colors": {"shirt": "#002000", "hair": "none"}}])", "Skin");
  const Model& variant = Make(R"("shapes": [{"use": "Skin", "colors": {"shirt": "#000030"}}])");

  // Body has a triangle and a box; the box is painted with hair, which Skin sets to none, so the
  // triangle alone remains.
  ASSERT_EQ(skin.GetMesh().triangles.size(), 1u);
  // Twice the 0x20 of Skin's shirt. The variant around it gives 0x30, hence 0x60 below, and a
  // colour passed to GetMesh overrides them all.
  EXPECT_EQ(skin.GetMesh().triangles[0].colors[0], PackedColor(0, 0x40, 0, 255));
  EXPECT_EQ(variant.GetMesh().triangles[0].colors[0], PackedColor(0, 0, 0x60, 255));
  EXPECT_EQ(variant.GetMesh({{"shirt", Color{}}}).triangles[0].colors[0], PackedColor(255));
}

TEST_F(ModelTest, ACoarseMeshStaysClosedAndLosesDetailAsThePixelGrows) {
  const std::string_view shapes[] = {
      R"({"sphere": 1})",
      R"({"blob": 1, "fine": true})",
      R"({"cylinder": [1, 2], "bevel": 0.2})",
      R"({"lathe": [[1, 0], [1.1, 0.5], [1, 1], [0.5, 1.5], [0, 1.6]], "sides": 12})",
      R"({"loft": [[0, 0, 0, 1], [0, 1, 0.05, 1], [0, 2, 0, 1.05], [0, 3, 0, 0.5]], "sides": 10})",
  };
  for (const std::string_view shape : shapes) {
    const Model& model = Make(fmt::format(R"("shapes": [{}])", shape));
    // The count at full detail comes first, then each coarser mesh becomes the bound for the next.
    // Equal counts are allowed on the way, but the coarsest must have lost something.
    size_t finer = model.GetMesh().triangles.size();
    for (const float coarseness : {0.01f, 0.1f, 0.4f}) {
      const Mesh& mesh = model.GetMesh({}, coarseness);
      EXPECT_LE(mesh.triangles.size(), finer) << shape << " at " << coarseness;
      EXPECT_GT(Volume(mesh), 0.5f) << shape << " at " << coarseness;
      // The outline may shrink by a few pixels: 0.03 at the finest of these, 1.2 at the coarsest.
      EXPECT_LT(glm::distance(mesh.bounds.Max(), model.GetMesh().bounds.Max()), 3 * coarseness)
          << shape << " at " << coarseness;
      finer = mesh.triangles.size();
    }
    EXPECT_LT(finer, model.GetMesh().triangles.size()) << shape;
  }
}

TEST_F(ModelTest, ACoarseMeshKeepsWhereThePaintChangesAndLeavesOutWhatIsTooSmall) {
  // The column has the same radius all the way up, so its shape gives no reason to keep the blue
  // ring; only the paint does. The box of 0.05 is smaller than the coarse pixel of 0.1.
  const Model& model = Make(R"("shapes": [
    {"loft": [[0, 0, 0, 1], [0, 1, 0, 1, "#0000ff"], [0, 2, 0, 1], [0, 3, 0, 1]], "color": "#ff0000"},
    {"box": 0.05, "at": [5, 0, 0], "color": "#00ff00"}])");
  const auto colors = [](const Mesh& mesh) {
    std::set<std::array<int, 3>> seen;
    for (const Mesh::Triangle& triangle : mesh.triangles)
      seen.insert({triangle.colors[0].r > 200, triangle.colors[0].g > 200, triangle.colors[0].b > 200});
    return seen;
  };

  EXPECT_EQ(colors(model.GetMesh()).size(), 3u);
  const Mesh& coarse = model.GetMesh({}, 0.1f);
  // A set is sorted, so blue comes before red. Green went with the box, and so did its place at x
  // = 5 in the bounds.
  EXPECT_THAT(colors(coarse), testing::ElementsAre(std::array{0, 0, 1}, std::array{1, 0, 0}));
  EXPECT_LT(coarse.bounds.Max().x, 2);
  // The same address: asking again returns the mesh already made.
  EXPECT_EQ(&model.GetMesh({}, 0.1f), &coarse);
}

TEST_F(ModelTest, UseCarriesBonesAndBlocksEvenFromFurtherDownTheFile) {
  Author("Set", R"({"$type": "Collection", "assets": [
    {"$type": "Model", "$name": "Big", "shapes": [{"use": "#Small", "scale": 2, "rot": 90, "at": [10, 0, 0]}]},
    {"$type": "Model", "$name": "Small", "bones": [["legL", "root", -1, 1, 0]], "blocks": [[0, 1, 2, 3]],
     "shapes": [{"box": 0.1, "at": [-1, 0, 0], "bone": "legL", "mirror": "x"}]}]})");
  const Model& big = Resources::Current().Load<Model>("Set#Big");

  // Small names just legL; legR comes from the mirroring. Its pivot (1, 1, 0) is doubled to (2, 2,
  // 0), turned to (0, 2, -2) and moved to (10, 2, -2).
  const int right = big.GetSkeleton().Find("legR").value();
  EXPECT_THAT(big.GetSkeleton().Bones()[right].pivot, IsNear(10, 2, -2));
  for (const Mesh::Point& point : big.GetMesh().points) EXPECT_EQ(point.bone == right, point.position.z < 0);

  ASSERT_EQ(big.Footprints().size(), 1u);
  // The block of 2 by 3 around (0, 1) becomes 6 by 4 around (12, 0), so it covers x from 9 to 15
  // and z from -2 to 2.
  EXPECT_TRUE(big.Footprints()[0].Covers({14.9f, 1.9f}));
  EXPECT_FALSE(big.Footprints()[0].Covers({12, 2.1f}));
}

TEST_F(ModelTest, BadDataNamesTheFileAndTheField) {
  Make(R"("shapes": [{"box": 1}])", "Plain");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"box": 1}, {"box": 1, "sides": 3})", "shapes[1].sides: unknown field"},
      {R"({"at": [0, 0, 0]})", "shapes[0]: must have one of box"},
      {R"({"group": [{"box": 1, "color": "rde"}]})",
       "shapes[0].group[0].color: there is no colour named \"rde\""},
      {R"({"box": 1, "color": "red*x"})", "shapes[0].color: must be a colour"},
      {R"({"loft": [[0, 0, 0, 1], [0, 1, 0]]})", "shapes[0].loft[1]: must be"},
      {R"({"box": 1, "radial": 0})", "shapes[0].radial: must make"},
      {R"({"box": 1, "radial": 2, "repeat": [2, 1, 0, 0]})", "takes only one of"},
      {R"({"box": 1, "bone": "tail"})", "there is no bone \"tail\""},
      {R"({"use": "Plain", "colors": {"shirt": "red"}})", "Plain has no colour named \"shirt\""},
      {R"({"use": "Nowhere"})", "shapes[0].use: there is no asset"},
  };
  for (const auto& [shape, message] : cases) {
    EXPECT_THAT([&] { MeshOf(shape); },
                ThrowsMessage<DataError>(
                    AllOf(HasSubstr(fmt::format("Asset{}.json", made + 1)), HasSubstr(message))));
  }
  EXPECT_THAT([&] { Make(R"("shapes": [{"use": "Loop"}])", "Loop"); },
              ThrowsMessage<DataError>(HasSubstr("uses itself")));
}

class ClipTest : public ModelTest {
 protected:
  // The numbers are parent indices: 0 is the root that the skeleton already has, 1 the hips. A
  // parent has to be added before its children.
  ClipTest() {
    skeleton.Add({"hips", 0, {0, 1, 0}});
    skeleton.Add({"legL", 1, {-1, 1, 0}});
    skeleton.Add({"legR", 1, {1, 1, 0}});
  }

  // The result points into the shared pose, so the next call overwrites it.
  const BonePose& At(const AnimationClip& clip, float seconds, std::string_view bone = "hips") {
    clip.Sample(seconds, skeleton, pose);
    return pose.bones[*skeleton.Find(bone)];
  }

  Skeleton skeleton;
  Pose pose;
};

TEST_F(ClipTest, KeysNeverOvershootAndALoopClosesWhileAOneShotHolds) {
  const std::string tracks =
      R"("length": 2, "tracks": [{"bone": "hips", "pos": [[0.25, 0, 0, 0], [0.3, 4, 0, 0], [0.75, 5, 0, 0]]}])";
  const auto& loop = Make<AnimationClip>(tracks);
  const auto& once = Make<AnimationClip>(tracks + R"(, "loop": false)");

  for (float seconds = -1; seconds < 5; seconds += 0.01f) {
    // From 0 to 5, the range of the keys themselves, at times before the start and past the end
    // too.
    EXPECT_NEAR(At(loop, seconds).position.x, 2.5f, 2.5001f);
    EXPECT_NEAR(At(once, seconds).position.x, 2.5f, 2.5001f);
  }
  // Key times are fractions of the length: 2.6 is 0.6 into the second round, and 0.6 / 2 = 0.3,
  // the key with 4. At the seam the loop is halfway from 5 at 0.75 to 0 at 1.25, hence 2.5.
  EXPECT_THAT(At(loop, 2.6f).position, IsNear(4, 0, 0));
  EXPECT_THAT(At(loop, 1.9999f).position, IsNear(2.5, 0, 0));
  EXPECT_THAT(At(loop, 2.0001f).position, IsNear(2.5, 0, 0));
  EXPECT_THAT(At(once, 0.1f).position, IsNear(0, 0, 0));
  EXPECT_THAT(At(once, 9).position, IsNear(5, 0, 0));
}

TEST_F(ClipTest, TracksAddUpAndATwinMovesMirroredAndLater) {
  const auto& clip = Make<AnimationClip>(R"("length": 1, "tracks": [
    {"bone": "legL", "posWave": [1, 0, 2], "mirror": 0.5}, {"bone": ["legR", "wing"], "pos": [0, 3, 0]}])");

  // A quarter of the way through, the wave is at its peak. The twin gets there half a length later
  // with x mirrored, and its own track adds 3 to y. The bone "wing" is not in this skeleton and
  // must do no harm.
  EXPECT_THAT(At(clip, 0.25f, "legL").position, IsNear(1, 0, 2));
  EXPECT_THAT(At(clip, 0.75f, "legR").position, IsNear(-1, 3, 2));
}

TEST_F(ClipTest, ABoneTurnsAboutItsPivotAndCarriesItsChildren) {
  // Called for the pose it leaves behind. A quarter of 360 degrees is a turn of 90 about x.
  At(Make<AnimationClip>(
         R"("length": 1, "tracks": [{"bone": "hips", "rot": [[0, 0, 0, 0], [1, 360, 0, 0]], "linear": true}])"),
     0.25f);
  std::vector<Mat4> matrices;
  skeleton.Solve(pose, Compose({10, 0, 0}, kNoRotation, Vec3(1)), matrices);

  // Seen from the hips at (0, 1, 0) the point is (1, -1, 0). The turn takes it to (1, 0, -1), the
  // pivot adds 1 to y and the object's position 10 to x.
  EXPECT_THAT(Vec3(matrices[*skeleton.Find("legR")] * Vec4(1, 0, 0, 1)), IsNear(11, 1, -1));
}

}  // namespace
}  // namespace Corvane
