/*
 * Wraps a text in a colour tag with two hexadecimal digits for each of red, green and blue. The
 * named helpers only supply the colour, and the text goes in unescaped.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/math.h"

/// Colour tags for lines of the log.
namespace Corvane::StringLogExtensions {

inline std::string ToColor(std::string_view text, Color color) {
  // Clamping keeps a channel within two digits. The cast drops the fraction, so 0.5 becomes 127,
  // written 7F.
  const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     text);
}

inline std::string ToYellow(std::string_view text) { return ToColor(text, {1, 0.92156863f, 0.015686275f}); }
inline std::string ToCyan(std::string_view text) { return ToColor(text, {0, 1, 1}); }
inline std::string ToMagenta(std::string_view text) { return ToColor(text, {1, 0, 1}); }
inline std::string ToRed(std::string_view text) { return ToColor(text, {1, 0, 0}); }
inline std::string ToGreen(std::string_view text) { return ToColor(text, {0, 1, 0}); }
inline std::string ToBlue(std::string_view text) { return ToColor(text, {0, 0, 1}); }

}  // namespace Corvane::StringLogExtensions
