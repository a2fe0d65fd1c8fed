#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// A save's JSON object as one BSON document. JSON has no date-time, so there it is ISO 8601 text: every
/// date-time is read as such text, and the header's "saveDate" is written as a date-time.
namespace Corvane::Saves {

std::string ToBson(const Json& save);
/// Throws unless `bytes` begin with a well-formed document.
Json FromBson(std::string_view bytes);

}  // namespace Corvane::Saves
