#include <benchmark/benchmark.h>

#include "engine/host/gl_context.h"
#include "engine/render/frame_painter.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/world/objects/pile.h"
#include "tests/bench/allocations.h"
#include "tests/bench/late_game.h"

namespace Corvane::Tarnwick {
namespace {

constexpr int kFrames = 600;
/// The same view in fewer pixels, which spares the benchmark minutes of drawing.
constexpr Vec2Int kScreen{135, 240};

/// Times `step`, and reports how many of the steps allocate.
void CountAllocatingSteps(benchmark::State& state, const auto& step) {
  double allocating = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const int64_t before = AllocationCount();
    step();
    if (AllocationCount() != before) ++allocating;
  }
  state.counters["allocating"] = allocating;
}

/// One pawn asks every task, and none has anything for it.
void TaskPolling(benchmark::State& state) {
  const LateGame game;
  const auto& tasks = LateGame::Get<TasksService>().TasksList();
  Pawn& pawn = *LateGame::Get<PawnsService>().AllPawns().front();
  CountAllocatingSteps(state, [&] {
    for (const auto& task : tasks) benchmark::DoNotOptimize(task->TryAssignCommand(pawn));
  });
}
BENCHMARK(TaskPolling)->Iterations(1'000'000);

/// Every thing in the city works out its colour.
void OutlineColouring(benchmark::State& state) {
  const LateGame game;
  const std::vector<IOutlinerInfo*> things = FindAllInScenes<IOutlinerInfo>();
  CountAllocatingSteps(state, [&] {
    for (const IOutlinerInfo* thing : things) benchmark::DoNotOptimize(thing->GetColor());
  });
  state.counters["things"] = static_cast<double>(things.size());
}
BENCHMARK(OutlineColouring)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

void StayIdle(LateGame&) {}

void OpenCraftWindow(LateGame& game) { game->Press("Craft"); }

void StartWork(LateGame&) {
  for (Pile* pile : FindAllInScenes<Pile>()) LateGame::Order(pile->Owner());
}

void StartHauling(LateGame&) { LateGame::SupplyHauling(LateGame::kLooseItems); }

/// Whole frames, drawing included.
void FrameAllocations(benchmark::State& state, void (*begin)(LateGame&)) {
  LateGame game;
  game->Resize(kScreen);
  const GlContext context;
  FramePainter painter;
  const auto frame = [&] {
    game->Step();
    painter.Paint();
  };
  begin(game);
  game->Run(10);
  frame();
  CountAllocatingSteps(state, frame);
}
BENCHMARK_CAPTURE(FrameAllocations, Idle, StayIdle)->Iterations(kFrames);
BENCHMARK_CAPTURE(FrameAllocations, CraftWindow, OpenCraftWindow)->Iterations(kFrames);
BENCHMARK_CAPTURE(FrameAllocations, Working, StartWork)->Iterations(kFrames);
BENCHMARK_CAPTURE(FrameAllocations, Hauling, StartHauling)->Iterations(kFrames);

}  // namespace
}  // namespace Corvane::Tarnwick
