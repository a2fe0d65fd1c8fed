/*
 * Reads plain values and small math types, leaning on the checks of DataNode so that each failure
 * carries its file and field.
 */
#include "engine/assets/data_codec.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/color_text.h"

namespace Corvane {

void ReadInto(const DataNode& node, bool& value) { value = node.AsBool(); }

void ReadInto(const DataNode& node, float& value) { value = node.AsFloat(); }

void ReadInto(const DataNode& node, std::string& value) { value = node.AsText(); }

void ReadInto(const DataNode& node, Vec2& value) { node.AsFloats({glm::value_ptr(value), 2}); }

void ReadInto(const DataNode& node, Vec3& value) { node.AsFloats({glm::value_ptr(value), 3}); }

void ReadInto(const DataNode& node, Vec4& value) { node.AsFloats({glm::value_ptr(value), 4}); }

void ReadInto(const DataNode& node, Vec2Int& value) {
  // Going through a list of int brings the range check of int, and an error in the second number
  // names the field with "[1]".
  const auto numbers = Read<std::vector<int>>(node);
  if (numbers.size() != 2) node.Fail("must be a list of 2 whole numbers");
  value = {numbers[0], numbers[1]};
}

void ReadInto(const DataNode& node, Quat& value) {
  value = node.IsNumber() ? AngleAxis(node.AsFloat(), kUp) : Euler(Read<Vec3>(node));
}

void ReadInto(const DataNode& node, Color& value) {
  const std::optional<Color> color = ParseColor(node.AsText());
  if (!color) node.Fail("must be a colour like #rrggbb or #rrggbbaa");
  value = *color;
}

void ReadInto(const DataNode& node, Bounds& value) {
  constexpr std::string_view kFields[] = {"center", "size"};
  node.AllowOnly(kFields);
  // A "center" that is left out keeps what the caller's value held. "size" is read without asking
  // whether it is given, so a missing one arrives as null and fails as a wrong list.
  ReadIfGiven(node.Member("center"), value.center);
  ReadInto(node.Member("size"), value.size);
}

void FailWrongType(const DataNode& node, std::string_view found, const std::type_info& wanted) {
  node.Fail(fmt::format("{} is no {}", found, ShortTypeName(wanted)));
}

}  // namespace Corvane
