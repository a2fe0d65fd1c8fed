/*
 * Times the navigation mesh on a generated town: once for loading and unloading the whole scene,
 * once for switching a single obstacle. Town writes its scene as JSON into a temporary asset
 * folder, from which its own engine then loads it.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/navigation/nav_block.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "engine/types.h"
#include "tests/support/temp_folder.h"

namespace Corvane {
namespace {

/// Ground the size of the city, with 500 blocks and 250 obstacles strewn over it.
class Town {
 public:
  Town() : engine({.assetFolders = {assets.Path()}}) {
    RegisterEngineTypes(Resources::Current().Types());
    std::string children;
    // Every third entry is an obstacle, which makes 250 of them and 500 blocks. Entry 4, for
    // example, is a NavBlock with the numbers 1, 5 and 148.
    for (int i = 0; i < 750; ++i) {
      const Vec3 at = Anywhere();
      children += fmt::format(
          R"({}{{"name": "{}", "position": [{}, 0, {}], "{}": {{"blocks": [[0, 0, {}, {}, {}]]}}}})",
          i ? "," : "", i, at.x, at.z, i % 3 ? "NavBlock" : "NavObstacle", 1 + i % 2, 1 + i % 5, i * 37);
    }
    assets.Write("Scenes/Town.json",
                 R"({"NavSurface": {"areas": [[-75, -85, 75, 85]]}, "children": [)" + children + "]}");
  }

  Object& Load() { return engine.Get<SceneLoader>().Load("Town"); }
  Vec3 Anywhere() { return {engine.rng.Range(-75.0f, 75.0f), 0, engine.rng.Range(-85.0f, 85.0f)}; }

  // Must stay above `engine`, whose initializer takes this folder's path: members are initialized
  // in the order of declaration.
  TempFolder assets;
  Engine engine;
};

void LoadAndBakeTown(benchmark::State& state) {
  Town town;
  for (auto _ : state) town.engine.Get<Scenes>().Unload(town.Load());
}
BENCHMARK(LoadAndBakeTown)->Unit(benchmark::kMillisecond);

void SwitchObstacle(benchmark::State& state) {
  Town town;
  const std::vector<NavObstacle*> obstacles = town.Load().FindAllInChildren<NavObstacle>();
  for (size_t turn = 0; auto _ : state) {
    NavObstacle& obstacle = *obstacles[turn++ % obstacles.size()];
    obstacle.SetEnabled(!obstacle.IsEnabled());
    // Asked for inside the timed loop, so that work put off until the mesh is needed counts too.
    NavSurface::Current()->GetMesh();
  }
}
BENCHMARK(SwitchObstacle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
