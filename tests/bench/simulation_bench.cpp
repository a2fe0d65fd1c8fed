#include <benchmark/benchmark.h>

#include "engine/navigation/nav_surface.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/pawns_service.h"
#include "game/saves/nasty_saver.h"
#include "tests/bench/bare_crowd.h"
#include "tests/bench/cpu_time.h"
#include "tests/bench/late_game.h"

namespace Corvane::Tarnwick {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 60;
/// For the most pawns; fewer are measured for as much longer, so that both figures rest on about as much
/// work and a passing job is as likely to fall on either.
constexpr int kMeasuredSeconds = 60;
constexpr int kMostPawns = 300;
/// More than a pawn can carry, so that there is always one left to fetch.
constexpr int kItemsPerPawn = 8;

struct FrameCost {
  double gameSeconds = 0;
  double bareCrowdSeconds = 0;
  double busyShare = 0;
};

double BusyShare() {
  const auto& pawns = LateGame::Get<PawnsService>().AllPawns();
  const auto isBusy = [](const Ref<Pawn>& pawn) {
    return pawn->Brain().CurrentState() == PawnBrain::State::Busy;
  };
  return static_cast<double>(std::ranges::count_if(pawns, isBusy)) / static_cast<double>(pawns.size());
}

/// Pawns haul from all over the city, and as many bare agents go between the storages and the city on the
/// same mesh. The two take turns second by second, so that a busy machine slows them alike.
FrameCost MeasureHauling(int pawnCount) {
  const int measuredSeconds = kMeasuredSeconds * kMostPawns / pawnCount;
  LateGame game(pawnCount);
  const auto& storages = LateGame::Get<Base>().Storages();
  BareCrowd bare(NavSurface::Current()->GetMesh(), pawnCount, [&](int walks) {
    return walks % 2 ? storages[walks / 2 % storages.size()]->InteractionPoint() : LateGame::Anywhere();
  });

  FrameCost sum;
  for (int second = -kWarmUpSeconds; second < measuredSeconds; ++second) {
    if (second == 0) sum = {};
    LateGame::SupplyHauling(pawnCount * kItemsPerPawn);
    sum.gameSeconds += CpuSecondsOf([&] { game->Step(kFramesPerSecond); }) / kFramesPerSecond;
    sum.busyShare += BusyShare();
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      bare.SendOnThoseWhoArrived();
      sum.bareCrowdSeconds += CpuSecondsOf([&] { bare.Update(Driver::kFrameSeconds); }) / kFramesPerSecond;
    }
  }
  return {sum.gameSeconds / measuredSeconds, sum.bareCrowdSeconds / measuredSeconds,
          sum.busyShare / measuredSeconds};
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

/// The few and the many are measured by turns, so that a job that comes or goes meanwhile weighs on both.
/// Each ratio is of the many to the few just before them, and each figure is the middle one of its kind.
void BusyPawns(benchmark::State& state) {
  constexpr int kRounds = 3;
  for ([[maybe_unused]] auto iteration : state) {
    std::vector<double> frame30, frame300, bare30, bare300, manyToBare, manyToFew;
    double leastBusyShare = 1;
    for (int round = 1; round <= kRounds; ++round) {
      const FrameCost few = MeasureHauling(30), many = MeasureHauling(kMostPawns);
      frame30.push_back(few.gameSeconds * 1e6);
      frame300.push_back(many.gameSeconds * 1e6);
      bare30.push_back(few.bareCrowdSeconds * 1e6);
      bare300.push_back(many.bareCrowdSeconds * 1e6);
      leastBusyShare = std::min({leastBusyShare, few.busyShare, many.busyShare});
      manyToBare.push_back(many.gameSeconds / many.bareCrowdSeconds);
      manyToFew.push_back(many.gameSeconds / few.gameSeconds);
      state.counters["300_to_30_" + std::to_string(round)] = manyToFew.back();
    }
    state.counters.insert({{"frame30_us", Median(frame30)},
                           {"frame300_us", Median(frame300)},
                           {"bare30_us", Median(bare30)},
                           {"bare300_us", Median(bare300)},
                           {"leastBusyShare", leastBusyShare},
                           {"timesRealTime", Driver::kFrameSeconds * 1e6 / Median(frame30)},
                           {"300_to_bare", Median(manyToBare)},
                           {"300_to_30", Median(manyToFew)}});
  }
}
BENCHMARK(BusyPawns)->Iterations(1)->Unit(benchmark::kSecond);

/// The storages are full, so every pawn asks every task in every frame.
void IdlePawns(benchmark::State& state) {
  LateGame game(state.range());
  for ([[maybe_unused]] auto iteration : state) game->Step();
}
BENCHMARK(IdlePawns)->Arg(10)->Arg(30)->Iterations(6000)->Unit(benchmark::kMicrosecond);

/// Its CPU column is what the main thread spends on a save and the frame that writes it, the calls that flush
/// included. Its time column adds the waits for the worker and the disk.
void LateSave(benchmark::State& state) {
  LateGame game;
  NastySaver& saver = LateGame::Get<NastySaver>();
  for ([[maybe_unused]] auto iteration : state) {
    saver.ForceSave("benchmark");
    game->Step();
  }
}
BENCHMARK(LateSave)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Tarnwick
