#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

/// A picture in memory: RGBA at a byte each with straight alpha, row by row from the top.
struct Bitmap {
  Vec2Int size;
  std::vector<uint8_t> pixels;
};

}  // namespace Corvane
