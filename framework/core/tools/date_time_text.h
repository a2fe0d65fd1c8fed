#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"

/// Moments as ISO 8601 text, to the millisecond.
namespace Corvane {

/// "2026-03-01T17:05:09.250Z". Throws outside the years 1 to 9999.
std::string UtcText(UtcTime time);
/// "2026-03-01T18:05:09.250+01:00", in the device's time zone.
std::string LocalTimeText(UtcTime time);
/// "18:05", in the device's time zone.
std::string LocalClockText(UtcTime time);
/// Reads either form, with any number of decimals. Without a zone the text counts as UTC.
std::optional<UtcTime> ParseDateTime(std::string_view text);

}  // namespace Corvane
