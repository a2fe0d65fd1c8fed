#pragma once

#include <map>
#include <tuple>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Corvane {

/// Everything that the interface is painted with, rasterised into the atlas on first use. All in pixels.
class Stamps {
 public:
  /// A pen may stand at this many places within a pixel.
  static constexpr int kPenSteps = 3;

  struct Letter {
    Atlas::Slot slot;
    Vec2 corner;  ///< From the pen to its bottom left.
  };

  Stamps(std::vector<AtlasPage>& pages, CanvasPainter::IconRenderer renderIcon);

  /// Starts afresh when the atlas has outgrown its budget. Only between frames.
  void Trim();

  /// A white disc in the middle of its slot, blurred `blur` to either side; a ring if `ring` is above 0.
  const Atlas::Slot& Disc(int radius, int blur, int ring);
  /// The largest that fits `room`, or the smallest that covers it.
  const Atlas::Slot& Drawing(const Picture& picture, Vec2Int room, bool covers);
  const Atlas::Slot& Icon(const ModelIcon& icon, int side);
  const Letter& Glyph(FontWeight weight, char32_t code, float size, float outline, int penStep);

 private:
  struct IconStamp {
    ModelIcon icon;
    int side;
    Atlas::Slot slot;
  };

  Atlas atlas;
  int64_t budgetPixels = 0;  ///< 0 until it is next worked out.
  CanvasPainter::IconRenderer renderIcon;
  std::map<std::tuple<int, int, int>, Atlas::Slot> discs;
  std::map<std::string, std::map<std::tuple<int, int, bool>, Atlas::Slot>> drawings;
  std::vector<IconStamp> icons;
  std::map<std::tuple<FontWeight, char32_t, float, float, int>, Letter> letters;
};

}  // namespace Corvane
