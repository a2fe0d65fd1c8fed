#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace Corvane {

/// Draws what the engine shows at this moment: the world from the main camera, and the canvases over it.
/// Like its renderer, it needs a current GL context for as long as it lives.
class FramePainter {
 public:
  FramePainter();

  /// Leaves the frame in the renderer, to be presented or read.
  void Paint();
  Renderer& GetRenderer() { return renderer; }

 private:
  Renderer renderer;
  CanvasPainter canvasPainter;
};

}  // namespace Corvane
