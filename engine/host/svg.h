#pragma once

#include <string_view>

#include "engine/core/bitmap.h"

namespace Corvane {

/// Draws an SVG document as large as fits `room` in its own proportions; a side of 0 sets no limit. It needs
/// no window. Throws when the document cannot be read.
Bitmap RasterizeSvg(std::string_view svg, Vec2Int room);

}  // namespace Corvane
