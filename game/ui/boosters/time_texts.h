#pragma once

#include <string>

namespace Corvane::Tarnwick {

/// Whole seconds as minutes with one decimal at most: "1.5", "10".
std::string MinutesText(int seconds);
/// "2:05".
std::string CountdownText(int seconds);

}  // namespace Corvane::Tarnwick
