#pragma once

#include <optional>
#include <string>

namespace Corvane {

class Driver;

/// Closes whatever is open and waits, as a patient player would, until the clock runs and the city takes
/// drags and taps. Says what is wrong when `seconds` pass first.
std::optional<std::string> FindFreeze(Driver& driver, double seconds = 90);

}  // namespace Corvane
