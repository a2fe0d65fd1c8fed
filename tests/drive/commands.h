#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Corvane {

class Arguments;
class Driver;

/// Carries out one command of docs/driver.md and returns its answer, a line of JSON. One that cannot be done
/// answers {"error": …}.
std::string Execute(Driver& driver, std::string_view line);

/// Two whole numbers that a screen may measure.
Vec2Int ReadScreenSize(Arguments& arguments);

}  // namespace Corvane
