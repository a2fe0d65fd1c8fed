#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Corvane {

/// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Corvane
