/*
 * Builds the ordered list of an event's values and turns single values into text for the platforms
 * that need it.
 */
#include "framework/analytics/parameters.h"

#include <algorithm>

#include <fmt/format.h>

namespace Corvane::Analytics {

std::string ToString(const AnalyticsValue& value) {
  // Handled apart because fmt would write "true" and "false" in lower case.
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

Parameters& Parameters::Add(std::string key, AnalyticsValue value) {
  const auto existing = std::ranges::find(entries, key, &Entry::first);
  if (existing == entries.end()) {
    entries.emplace_back(std::move(key), std::move(value));
  } else {
    // Only the value changes, so the key keeps its place: adding a, b and then a again still lists
    // a first.
    existing->second = std::move(value);
  }
  return *this;
}

}  // namespace Corvane::Analytics
