#pragma once

#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/core/math.h"
#include "engine/core/type_name.h"

/// Reads C++ values from data. A class is read by its `FIELDS`, or by its own
/// `void ReadData(const DataNode&)`. One with `void ReadAbsent(const DataNode&)` is also told when it is an
/// optional field that the data leaves out.
namespace Corvane {

void ReadInto(const DataNode& node, bool& value);
void ReadInto(const DataNode& node, float& value);
void ReadInto(const DataNode& node, std::string& value);
void ReadInto(const DataNode& node, Vec2& value);
void ReadInto(const DataNode& node, Vec3& value);
void ReadInto(const DataNode& node, Vec4& value);
void ReadInto(const DataNode& node, Vec2Int& value);
/// Euler angles, or one number for a turn about the vertical axis.
void ReadInto(const DataNode& node, Quat& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadInto(const DataNode& node, Color& value);
/// {"center": …, "size": …}
void ReadInto(const DataNode& node, Bounds& value);

[[noreturn]] void FailWrongType(const DataNode& node, std::string_view found, const std::type_info& wanted);

template <class T>
T Read(const DataNode& node) {
  T value{};
  ReadInto(node, value);
  return value;
}

template <class T>
void ReadIfGiven(const DataNode& node, T& value) {
  if (node.IsGiven()) {
    ReadInto(node, value);
  } else if constexpr (requires { value.ReadAbsent(node); }) {
    value.ReadAbsent(node);
  }
}

/// Runs `value.Validate()`, and turns its complaint into an error at `node`.
template <class T>
void ValidateAt(const T& value, const DataNode& node) {
  try {
    value.Validate();
  } catch (const FieldError& error) {
    node.FailAt(error.field, error.what());
  }
}

/// For a `ReadData` that wants the listed fields read as usual.
template <HasFields T>
void ReadFields(const DataNode& node, T& owner) {
  std::vector<std::string_view> names;
  ForEachField(owner, [&](const char* name, auto&, bool) { names.push_back(name); });
  node.AllowOnly(names);
  ForEachField(owner, [&](const char* name, auto& field, bool isRequired) {
    const DataNode member = node.Member(name);
    if (isRequired && member.IsNull()) member.Fail("is required");
    ReadIfGiven(member, field);
  });
}

template <class T>
concept ReadsItself = requires(T& value, const DataNode& node) { value.ReadData(node); };

template <class T>
  requires ReadsItself<T> || HasFields<T>
void ReadInto(const DataNode& node, T& value) {
  if constexpr (ReadsItself<T>) {
    value.ReadData(node);
  } else {
    ReadFields(node, value);
  }
  // Components and assets are validated later, when all that they refer to has been read.
  if constexpr (!std::derived_from<T, Authored> && requires { value.Validate(); }) ValidateAt(value, node);
}

template <std::integral T>
void ReadInto(const DataNode& node, T& value) {
  constexpr auto kMax =
      std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
  value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kMax));
}

template <NamedEnum Enum>
void ReadInto(const DataNode& node, Enum& value) {
  const std::optional<Enum> named = EnumFromName<Enum>(node.AsText());
  if (!named) node.Fail(fmt::format("must be one of {}", EnumNames<Enum>()));
  value = *named;
}

template <class T>
void ReadInto(const DataNode& node, std::vector<T>& values) {
  values.clear();
  for (const DataNode& item : node.Items()) {
    if (item.IsNull()) item.Fail("must not be null");
    ReadInto(item, values.emplace_back());
  }
}

template <class T, class Less>
void ReadInto(const DataNode& node, std::map<std::string, T, Less>& values) {
  for (const std::string_view name : node.MemberNames())
    ReadInto(node.Member(name), values[std::string(name)]);
}

template <class T>
void ReadInto(const DataNode& node, std::optional<T>& value) {
  if (node.IsNull()) return value.reset();
  ReadInto(node, value.emplace());
}

/// An asset, as `T` or as an interface of it.
template <class T>
void ReadInto(const DataNode& node, T*& asset) {
  asset = nullptr;
  if (node.IsNull()) return;
  Asset& found = node.AsAsset();
  asset = dynamic_cast<T*>(&found);
  if (!asset) FailWrongType(node, found.AssetPath(), typeid(T));
}

/// An object, or the first of its components that is a `T`.
template <class T>
void ReadInto(const DataNode& node, Ref<T>& target) {
  target = nullptr;
  if (node.IsNull()) return;
  Object& object = node.FindObject(node.AsText());
  if constexpr (std::same_as<std::remove_const_t<T>, Object>) {
    target = object;
  } else {
    target = object.Find<T>();
    if (!target) FailWrongType(node, object.Path(), typeid(T));
  }
}

template <class T>
void ReadInto(const DataNode& node, Template<T>& value) {
  value = {};
  if (node.IsNull()) return;
  value = Resources::Current().FindTemplate<T>(node.AsText());
  if (!value) node.Fail("there is no template " + node.AsText());
}

}  // namespace Corvane
