#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/host/frame_limiter.h"
#include "engine/host/gl_context.h"
#include "engine/render/frame_painter.h"
#include "tests/bench/late_game.h"

namespace Corvane::Tarnwick {
namespace {

/// From nothing to the first frame without the splash, every frame drawn and paced by the real clock as in a
/// window. Run it alone, or the graphics driver will have been loaded already.
void Launch(benchmark::State& state) {
  const TempFolder data;
  LateGame::WriteSave(data.Path());
  std::optional<GlContext> context;
  std::optional<Driver> game;
  std::optional<FramePainter> painter;
  for ([[maybe_unused]] auto iteration : state) {
    context.emplace();
    Engine& engine = game.emplace(DriverSetup{.dataFolder = data.Path()}).GetEngine();
    painter.emplace();
    for (FrameLimiter limiter; !LateGame::IsPlayable();) {
      engine.Step(limiter.AwaitFrame(engine.targetFrameRate));
      painter->Paint();
      benchmark::DoNotOptimize(painter->GetRenderer().ReadPixels());
    }
  }
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

double PeakMegabytes(const std::string& processId) {
  std::ifstream status("/proc/" + processId + "/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// `tarnwick-drive`, as a process of its own, loads the late save and runs it for ten minutes.
void DriverMemory(benchmark::State& state) {
  const TempFolder data, pipes;
  LateGame::WriteSave(data.Path());
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick-drive");
  const std::string command = fmt::format("cd '{}' && printf $$ >id && exec '{}' --data '{}' >answers 2>log",
                                          pipes.Path().string(), program.string(), data.Path().string());
  for ([[maybe_unused]] auto iteration : state) {
    const std::unique_ptr<FILE, int (*)(FILE*)> driver(popen(command.c_str(), "w"), pclose);
    std::fputs("run 600\n", driver.get());
    std::fflush(driver.get());
    for (int waits = 0; waits < 6000 && pipes.Read("answers").empty(); ++waits)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (pipes.Read("answers").empty()) return state.SkipWithError("tarnwick-drive did not answer");
    state.counters["peak_MB"] = PeakMegabytes(pipes.Read("id"));
  }
}
BENCHMARK(DriverMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Corvane::Tarnwick
