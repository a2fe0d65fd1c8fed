#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

/// The text that stands for a value in the preferences. Reading throws `std::invalid_argument`.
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

template <NamedEnum Enum>
void Read(std::string_view text, Enum& value) {
  if (const std::optional<Enum> named = EnumFromName<Enum>(text)) {
    value = *named;
    return;
  }
  int number = 0;
  Read(text, number);
  value = static_cast<Enum>(number);
}

}  // namespace Corvane::StoredText
