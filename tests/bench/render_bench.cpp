#include <benchmark/benchmark.h>

#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/host/gl_context.h"
#include "engine/render/frame_geometry.h"
#include "engine/render/models/animation_clip.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"
#include "engine/types.h"

namespace Corvane {
namespace {

constexpr Vec2Int kScreen{540, 960};

/// A street of sample models, crowded until it takes about the whole budget of triangles.
class BusyStreet {
 public:
  BusyStreet() : engine({.assetFolders = ShippedAssetFolders()}) {
    RegisterEngineTypes(Resources::Current().Types());
  }

  const DrawList& Collect() {
    seconds += 1.f / 30;
    list.Begin({{}, Euler({50, 45, 0}), Vec2(kScreen) / 60.f}, Light{}, seconds);
    list.Add(MeshDraw{&Sample("Street").GetMesh()});
    AddRunners();
    const Mesh &barrel = Sample("Barrel").GetMesh(), &tree = Sample("Tree").GetMesh(),
               &car = Sample("Car").GetMesh();
    for (int i = 0; i < 300; ++i) list.Add(MeshDraw{&barrel, Somewhere(1000 + i, 0.5f)});
    for (int i = 0; i < 50; ++i) list.Add(MeshDraw{&tree, Somewhere(2000 + i, 0.7f)});
    for (int i = 0; i < 12; ++i)
      list.Add({.mesh = &car, .toWorld = Somewhere(3000 + i), .outline = list.AddOutline({})});
    for (int i = 0; i < 100; ++i) list.Add(Billboard{Somewhere(4000 + i)[3], 0.5f, {1, 1, 1, 0.5f}});
    return list;
  }

  static const Model& Sample(const std::string& name) {
    return Resources::Current().Load<Model>("Models/Samples#" + name);
  }

 private:
  static Mat4 Somewhere(int index, float scale = 1) {
    const Seed seed(index);
    return Compose(AngleAxis(45, kUp) * (seed.Signed3() * Vec3(9, 0, 21)), AngleAxis(seed.Unit() * 360, kUp),
                   Vec3(scale));
  }

  void AddRunners() {
    const Model& model = Sample("Lizard");
    const auto& clip = Resources::Current().Load<AnimationClip>("Models/Samples#Run");
    for (int i = 0; i < std::ssize(runners); ++i) {
      clip.Sample(seconds + i, model.GetSkeleton(), pose);
      model.GetSkeleton().Solve(pose, Somewhere(i), runners[i]);
      list.Add(MeshDraw{&model.GetMesh(), Somewhere(i), runners[i]});
    }
  }

  Engine engine;
  DrawList list;
  Pose pose;
  std::array<std::vector<Mat4>, 60> runners;
  float seconds = 0;
};

/// The part of a frame that is ours and not the driver's.
void BusyStreetGeometry(benchmark::State& state) {
  BusyStreet street;
  FrameGeometry geometry;
  for (auto _ : state) geometry.Build(street.Collect());
}
BENCHMARK(BusyStreetGeometry)->Unit(benchmark::kMillisecond);

void StreetMeshBuild(benchmark::State& state) {
  const BusyStreet street;
  const Model& model = BusyStreet::Sample("Street");
  for (auto _ : state) benchmark::DoNotOptimize(BuildMesh(model, {}));
  state.counters["triangles"] = static_cast<double>(model.GetMesh().triangles.size());
}
BENCHMARK(StreetMeshBuild)->Unit(benchmark::kMillisecond);

void BusyStreetFrame(benchmark::State& state) {
  BusyStreet street;
  const GlContext context;
  Renderer renderer;
  const auto draw = [&] {
    renderer.DrawWorld(street.Collect(), kScreen);
    benchmark::DoNotOptimize(renderer.ReadPixels());
  };
  draw();  // Compiles the shaders.
  for (auto _ : state) draw();
  state.counters["drawCalls"] = renderer.Stats().drawCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(BusyStreetFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace Corvane
