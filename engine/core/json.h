#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Corvane {

/// Only declared here: the full header costs seconds to compile, so source files include it as they need.
using Json = nlohmann::ordered_json;

}  // namespace Corvane
