#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "framework/core/tools/parse_integer.h"

/// The text that stands for a value in the preferences. Reading throws `std::invalid_argument`, which says
/// what is wrong with the text as the end of a sentence about it: "is not a 32-bit integer".
namespace Corvane::StoredText {

inline std::string From(bool value) { return value ? "True" : "False"; }
inline std::string From(int value) { return std::to_string(value); }
inline std::string From(const std::string& value) { return value; }

template <NamedEnum Enum>
std::string From(Enum value) {
  return EnumName(value);
}

void Read(std::string_view text, bool& value);
void Read(std::string_view text, int& value);
inline void Read(std::string_view text, std::string& value) { value = text; }

[[noreturn]] void FailUnknownName(std::string_view names);

/// From a constant's name, or from any 32-bit integer.
template <NamedEnum Enum>
void Read(std::string_view text, Enum& value) {
  if (const std::optional<Enum> named = EnumFromName<Enum>(text)) {
    value = *named;
  } else if (const std::optional<int> number = ParseInteger(text)) {
    value = static_cast<Enum>(*number);
  } else {
    FailUnknownName(EnumNames<Enum>());
  }
}

}  // namespace Corvane::StoredText
