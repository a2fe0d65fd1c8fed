/*
 * Measures drawing at the heaviest spot of the late game, at two zoom levels. The camera first
 * sweeps the area it may move in while triangles are counted without drawing; then it returns to
 * the winner, where the same frame is painted and read back again and again. The game is not
 * stepped between those frames.
 */
#include <benchmark/benchmark.h>

#include "engine/host/gl_context.h"
#include "engine/render/frame_geometry.h"
#include "engine/render/frame_painter.h"
#include "engine/render/stage.h"
#include "game/foundation/cameras/level_camera.h"
#include "tests/bench/late_game.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kSweepStepMetres = 6;

void LookAt(LateGame& game, Vec3 point) {
  // The move is followed by three steps, so that the game has run with the new camera position
  // before anything is collected.
  LateGame::Get<LevelCamera>().MoveTo(point, Driver::kFrameSeconds);
  game->Step(3);
}

/// Of the places that the player can pan to, the one whose world has the most triangles.
Vec3 FindBusiestPlace(LateGame& game) {
  const Bounds& reach = LateGame::Get<LevelCamera>().MovementBounds();
  const Vec3 first = reach.center - reach.size / 2.f, last = reach.center + reach.size / 2.f;
  FrameGeometry geometry;
  Vec3 busiest;
  size_t most = 0;
  // Both edges are included when the step divides the span: a reach of 60 by 30 metres is sampled
  // at 11 times 6 places.
  for (float x = first.x; x <= last.x; x += kSweepStepMetres) {
    for (float z = first.z; z <= last.z; z += kSweepStepMetres) {
      LookAt(game, {x, 0, z});
      geometry.Build(game->GetEngine().Get<Stage>().Collect());
      const size_t triangles = geometry.Standing().size() + geometry.InShade().size() +
                               geometry.Floor().size() + geometry.Ground().size() +
                               geometry.Translucent().size() + geometry.ShadowCasters().size() +
                               geometry.Silhouettes().size();
      // The strict comparison keeps the first of several equal places.
      if (triangles > most) std::tie(most, busiest) = std::pair(triangles, Vec3(x, 0, z));
    }
  }
  return busiest;
}

/// A frame with its interface, drawn and read back. The CPU column is that of all threads together.
void BusiestView(benchmark::State& state, float pinch) {
  LateGame game;
  // Has to come before the search, because the zoom decides how much each place shows.
  if (pinch != 1) game->Pinch(pinch);
  const Vec3 place = FindBusiestPlace(game);
  LookAt(game, place);

  // Created before the painter, which needs a context to draw in, and so destroyed after it.
  const GlContext context;
  FramePainter painter;
  const Renderer& renderer = painter.GetRenderer();
  const auto draw = [&] {
    painter.Paint();
    return renderer.ReadPixels();
  };
  draw();  // Compiles the shaders.
  double fastest = 1e9;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(draw());
    fastest = std::min(
        fastest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // The assignment replaces the whole set of counters; the draw calls and triangles are those of
  // the last frame.
  state.counters = {{"drawCalls", renderer.Stats().drawCalls},
                    {"triangles", renderer.Stats().triangles},
                    {"fastest_ms", fastest}};
  state.SetLabel(
      fmt::format("at ({}, {}), {} m high", place.x, place.z, 2 * Camera::Main()->orthographicSize));
}

void AsFrames(benchmark::internal::Benchmark* frames) {
  frames->Iterations(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(BusiestView, DefaultZoom, 1)->Apply(AsFrames);
BENCHMARK_CAPTURE(BusiestView, FarthestZoom, 0.3f)->Apply(AsFrames);

}  // namespace
}  // namespace Corvane::Tarnwick
