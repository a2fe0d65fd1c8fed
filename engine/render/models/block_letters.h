#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

/// The strokes of a line of block capitals, one unit high and centred on the origin. Small letters become
/// capitals; a character that has no glyph leaves a gap.
std::vector<Rect> LayOutBlockLetters(std::string_view text);

}  // namespace Corvane
