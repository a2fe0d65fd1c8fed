/*
 * Makes a frame in a fixed order: handlers of the draw event run first, then the canvases are
 * listed, the world is drawn and the canvases go over it.
 */
#include "engine/render/frame_painter.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/render/icons.h"
#include "engine/render/stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {
namespace {

RenderView MainView() {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  return {camera->Owner().Position(), camera->Owner().Rotation(), camera->HalfSize()};
}

}  // namespace

FramePainter::FramePainter()
    : canvasPainter([this](const ModelIcon& icon, int pixels) { return DrawIcon(renderer, icon, pixels); }) {}

void FramePainter::Paint() {
  Engine& engine = Engine::Current();
  Log::Guard([&] { engine.BeforeDrawEvent.Raise(); });
  // Listing the canvases can draw icons with the same renderer, so it comes before the world is
  // drawn.
  const CanvasDrawList& canvas = canvasPainter.Paint();
  renderer.DrawWorld(engine.Get<Stage>().Collect(MainView()), engine.screenSize);
  renderer.DrawCanvas(canvas);
}

}  // namespace Corvane
