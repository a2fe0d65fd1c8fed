#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Corvane::Analytics {

using Value = std::variant<bool, int, float, std::string>;

std::string ToString(const Value& value);

/// The named values of an event, in the order they were first added.
class Parameters {
 public:
  using Entry = std::pair<std::string, Value>;

  /// Replaces the value of a key that is already there.
  Parameters& Add(std::string key, Value value);
  const std::vector<Entry>& Dictionary() const { return entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace Corvane::Analytics
