#pragma once

#include <functional>
#include <memory>

#include "engine/ui/canvas_draw_list.h"

namespace Corvane {

struct ModelIcon;

/// Turns the canvases into triangles. Pictures, icons and letters are rasterised when they are first painted,
/// at the size that they have on screen, and kept in an atlas.
class CanvasPainter {
 public:
  /// Gives a square bitmap with a clear background. It is called from within `Paint`.
  using IconRenderer = std::function<Bitmap(const ModelIcon& icon, int pixels)>;

  /// Without a renderer, model icons are left out.
  explicit CanvasPainter(IconRenderer renderIcon = {});
  ~CanvasPainter();

  /// The list lasts until the next call.
  const CanvasDrawList& Paint();

 private:
  class Painting;

  std::unique_ptr<Painting> painting;
};

}  // namespace Corvane
