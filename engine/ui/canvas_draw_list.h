#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bitmap.h"

namespace Corvane {

/// Pixels of a page, counted from its top left.
struct PixelRegion {
  Vec2Int corner;
  Vec2Int size;
};

/// A texture of the interface. Unlike other bitmaps, its colours are multiplied by their alpha.
struct AtlasPage {
  /// Never used twice. When another stands at this index, the whole page is new.
  int64_t id = 0;
  Bitmap bitmap;
  /// Every region written so far, oldest first; a renderer uploads those that it has not seen.
  std::vector<PixelRegion> written;
};

struct CanvasVertex {
  Vec2 position;      ///< Screen pixels, y up.
  Vec2 uv;            ///< (0, 0) is the page's first pixel.
  glm::u8vec4 color;  ///< Multiplied by its alpha.
};

struct CanvasBatch {
  int page = 0;
  Rect clip;  ///< Whole screen pixels, y up.
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// All that one frame shows of the interface, as plain data. The batches are drawn in order, without depth or
/// culling, as texture times colour, filtered linearly and blended with (one, one minus source alpha).
struct CanvasDrawList {
  std::vector<CanvasVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<CanvasBatch> batches;
  std::vector<AtlasPage> pages;
};

}  // namespace Corvane
