#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_block.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/plane.h"
#include "engine/scene/scenes.h"
#include "engine/types.h"
#include "tests/support/temp_folder.h"

namespace Corvane {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;

/// Ground the size of the city, with 500 blocks and 250 obstacles strewn over it.
class Town {
 public:
  Town() : engine({.assetFolders = {assets.Path()}}) {
    RegisterEngineTypes(Resources::Current().Types());
    std::string children;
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
    NavSurface::Current()->GetMesh();
  }
}
BENCHMARK(SwitchObstacle)->Unit(benchmark::kMillisecond);

/// A whole frame in which every agent walks, each to a new place as soon as it arrives.
void WalkAgents(benchmark::State& state) {
  Town town;
  Object& scene = town.Load();
  std::vector<NavAgent*> agents;
  for (int i = 0; i < state.range(); ++i) {
    agents.push_back(&scene.CreateChild("Agent").Add<NavAgent>());
    agents.back()->Warp(town.Anywhere());
  }
  for (auto _ : state) {
    for (NavAgent* agent : agents) {
      if (!agent->IsPathPending() && !agent->HasPath()) agent->SetDestination(town.Anywhere());
    }
    town.engine.Step(kFrameSeconds);
  }
}
BENCHMARK(WalkAgents)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

/// The yardstick: the same errands left to DetourCrowd alone.
void BareDetourCrowd(benchmark::State& state) {
  Town town;
  const NavMesh& mesh = town.Load().Get<NavSurface>().GetMesh();
  const auto anywhere = [&] { return mesh.Nearest(Flat(town.Anywhere())).value(); };
  const dtCrowdAgentParams params{.radius = 0.35f,
                                  .height = 2,
                                  .maxAcceleration = 30,
                                  .maxSpeed = 3.5f,
                                  .collisionQueryRange = 4,
                                  .pathOptimizationRange = 10,
                                  .separationWeight = 2,
                                  .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                 DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                                                 DT_CROWD_OPTIMIZE_TOPO};
  const int count = static_cast<int>(state.range());
  dtCrowd crowd;
  crowd.init(count, params.radius, &mesh.Polygons());
  for (int i = 0; i < count; ++i) {
    const Vec3 start = Raised(anywhere().position);
    crowd.addAgent(&start.x, &params);
  }
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const dtCrowdAgent& agent = *crowd.getAgent(i);
      const float left = std::hypot(agent.npos[0] - agent.targetPos[0], agent.npos[2] - agent.targetPos[2]);
      if (agent.targetState > DT_CROWDAGENT_TARGET_FAILED && left > 0.5f) continue;
      const NavPoint goal = anywhere();
      const Vec3 position = Raised(goal.position);
      crowd.requestMoveTarget(i, goal.polygon, &position.x);
    }
    crowd.update(kFrameSeconds, nullptr);
  }
}
BENCHMARK(BareDetourCrowd)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane
