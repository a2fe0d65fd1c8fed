#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Corvane {

/// Decimal digits with an optional sign and nothing else; none when that does not fit 32 bits.
inline std::optional<int> ParseInteger(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace Corvane
