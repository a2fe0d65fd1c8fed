#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "framework/core/flow/scene_names.h"
#include "framework/core/utils/preference_stored_value.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/world/world.h"
#include "tests/bench/allocations.h"
#include "tests/drive/driver.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {
namespace {

/// A new game without its tutorial, whose pawns have all come to stand at the campfire.
class Camp {
 public:
  explicit Camp(int64_t pawnCount) {
    Log::EchoFrom(Log::Level::Error);
    assets.Write("Game/Tutorial.json", "{}");
    DriverSetup setup{.dataFolder = data.Path(),
                      .prepare = [](Engine&) { PreferenceStoredValue<bool>("GdprUserConsent", true); }};
    setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
    game.emplace(setup);
    if (!game->RunUntil([&] { return game->SceneName() == SceneNames::kGame; }, 30))
      throw std::runtime_error("The game did not start");

    game->Step(2);
    PawnsService& pawns = Service<PawnsService>();
    while (std::ssize(pawns.AllPawns()) < pawnCount) pawns.SpawnDefaultPawn();
    game->Run(30);
  }

  template <class T>
  static T& Service() {
    return FindInScenes<World>()->Owner().NearestContainer()->Resolve<T>();
  }

  void Step() { game->Step(); }
  void Run(double seconds) { game->Run(seconds); }

 private:
  TempFolder assets;
  TempFolder data;
  std::optional<Driver> game;
};

/// Also reports the share of steps that allocate.
void Measure(benchmark::State& state, const auto& step) {
  int64_t allocating = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const int64_t before = AllocationCount();
    step();
    if (AllocationCount() != before) ++allocating;
  }
  state.counters["allocating"] = benchmark::Counter(allocating, benchmark::Counter::kAvgIterations);
}

/// One pawn asks every task, and each has nothing for it.
void TaskPolling(benchmark::State& state) {
  Camp camp(1);
  TasksService& tasks = Camp::Service<TasksService>();
  for (const Ref<Storage>& storage : Camp::Service<Base>().Storages())
    tasks.CreateStorageDeliveryTask(*storage);
  Pawn& pawn = *Camp::Service<PawnsService>().AllPawns().front();
  Measure(state, [&] {
    for (const auto& task : tasks.TasksList()) benchmark::DoNotOptimize(task->TryAssignCommand(pawn));
  });
}
BENCHMARK(TaskPolling);

/// Whole frames, between two timed saves.
void FrameOfIdlePawns(benchmark::State& state) {
  Camp camp(state.range(0));
  Measure(state, [&] { camp.Step(); });
}
BENCHMARK(FrameOfIdlePawns)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);

/// The same while they haul wood from all round the camp to a storage that never fills.
void FrameOfHaulingPawns(benchmark::State& state) {
  Camp camp(state.range(0));
  Storage& storage = *Camp::Service<Base>().Storages().front();
  Camp::Service<World>().GetPickables().BurstSpawn(storage.GetResource(), 400, Vec3(0), 20);
  storage.CancelDelivery(400);  // Room for them all.
  camp.Run(2);
  Measure(state, [&] { camp.Step(); });
}
BENCHMARK(FrameOfHaulingPawns)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Tarnwick
