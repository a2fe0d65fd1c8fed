#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/data_codec.h"

namespace Corvane {

/// Reads an object whose allowed members depend on each other. `Finish` fails on any that was not asked for.
class OptionReader {
 public:
  explicit OptionReader(const DataNode& node) : node(node), given(node.MemberNames()) {}

  const DataNode& Node() const { return node; }
  bool Has(std::string_view name) const { return std::ranges::find(given, name) != given.end(); }

  std::optional<DataNode> Take(std::string_view name) {
    asked.push_back(name);
    return Has(name) ? std::optional(node.Member(name)) : std::nullopt;
  }

  DataNode Require(std::string_view name) {
    if (!Has(name)) node.FailAt(name, "is required");
    return *Take(name);
  }

  template <class T>
  T Get(std::string_view name, T fallback) {
    if (const auto member = Take(name)) ReadInto(*member, fallback);
    return fallback;
  }

  int Count(std::string_view name, int fallback, int least, int most = 64) {
    const auto member = Take(name);
    return member ? static_cast<int>(member->AsInteger(least, most)) : fallback;
  }

  std::vector<DataNode> Items(std::string_view name) {
    const auto member = Take(name);
    return member ? member->Items() : std::vector<DataNode>();
  }

  void Finish() const { node.AllowOnly(asked); }

 private:
  const DataNode& node;
  std::vector<std::string_view> given;
  std::vector<std::string_view> asked;
};

/// The items of a list, or the value alone.
inline std::vector<DataNode> OneOrMany(const DataNode& node) {
  std::vector<DataNode> items = node.IsList() ? node.Items() : std::vector{node};
  if (items.empty()) node.Fail("must not be empty");
  return items;
}

/// A list of at least `least` numbers; those left out at its end keep their value in `row`.
template <size_t N>
std::array<float, N> ReadRow(const DataNode& node, size_t least, std::array<float, N> row) {
  const std::vector<DataNode> items = OneOrMany(node);
  if (items.size() < least || items.size() > N) {
    node.Fail(fmt::format("must be a list of {} numbers",
                          least == N ? fmt::to_string(N) : fmt::format("{} to {}", least, N)));
  }
  for (size_t i = 0; i < items.size(); ++i) row[i] = items[i].AsFloat();
  return row;
}

/// A vector, or one number for all its parts.
template <class Vector>
Vector ReadUniform(const DataNode& node) {
  return node.IsNumber() ? Vector(node.AsFloat()) : Read<Vector>(node);
}

}  // namespace Corvane
