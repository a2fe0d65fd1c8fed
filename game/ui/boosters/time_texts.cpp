/*
 * Formats second counts as short texts for the booster buttons.
 */
#include "game/ui/boosters/time_texts.h"

#include <fmt/format.h>

namespace Corvane::Tarnwick {

std::string MinutesText(int seconds) {
  // Adding 3 rounds to the nearest tenth: 100 seconds give 17, so "1.7".
  const int tenths = (seconds + 3) / 6;
  return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

std::string CountdownText(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

}  // namespace Corvane::Tarnwick
