#pragma once

#include <optional>

#include "engine/ui/canvas_draw_list.h"

namespace Corvane {

/// Adds the quads of one graphic to the draw list. It works in the graphic's own pixels, from its bottom
/// left: those of the screen, unless the graphic is turned or scaled.
struct Brush {
  /// `uv` is laid over `rect`, and the colour runs from its bottom to its top.
  void Quad(const Rect& rect, int page, const Rect& uv, Color bottom, Color top) const;

  CanvasDrawList& list;
  Vec2 size;
  float pixelsPerUnit = 1;

  // Where its pixels lie on the screen.
  Vec2 origin;
  Vec2 right;
  Vec2 up;
  Rect screenClip;

  std::optional<Rect> crop;
  Color tint;
  bool isGreyed = false;
};

}  // namespace Corvane
