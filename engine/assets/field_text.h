/*
 * Chooses a text form for a value by its type at compile time and calls itself for the parts of
 * lists, pairs, optionals and classes with fields. The first branch that fits wins, so the order
 * of the branches matters and a special case must stand before the general one it also fits.
 */
#pragma once

#include <ranges>
#include <string>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace Corvane {

/// A field's value on one line, for the inspector. A class may give its own with `std::string ToString()`.
template <class T>
std::string FieldText(const T& value) {
  // A string is a range as well; further down it would be split into a list of characters.
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return fmt::format("{}", value);
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (requires { value.ToString(); }) {
    return std::string(value.ToString());
  } else if constexpr (std::same_as<T, Color>) {
    return FieldText(Vec4(value.r, value.g, value.b, value.a));
  } else if constexpr (std::same_as<T, Quat>) {
    return FieldText(EulerAngles(value));
  } else if constexpr (std::same_as<T, Bounds>) {
    return FieldText(value.center) + " size " + FieldText(value.size);
  } else if constexpr (requires { T::length(); }) {
    // Takes x and the members after it as one run of numbers, giving "(1, 2.5, 0)" for a vector of
    // three.
    return fmt::format("({})", fmt::join(&value.x, &value.x + T::length(), ", "));
  } else if constexpr (std::derived_from<T, AnyTemplate>) {
    return value ? std::string(value.Path()) : "none";
  } else if constexpr (std::is_pointer_v<T>) {
    // The pointer may be to an interface that is no Asset itself, so the cast goes by the real
    // object. Null ends as "none" too.
    const auto* asset = dynamic_cast<const Asset*>(value);
    return asset ? asset->AssetPath() : "none";
  } else if constexpr (requires { value.Get()->Path().size(); } && requires { value.Get()->Children(); }) {
    return value ? value->Path() : "none";
  } else if constexpr (requires { dynamic_cast<const Component*>(value.Get()); }) {
    // The reference may likewise be to an interface, and only the Component behind it knows its
    // owner.
    return value ? dynamic_cast<const Component&>(*value).Owner().Path() : "none";
  } else if constexpr (requires { value.has_value(); }) {
    return value ? FieldText(*value) : "none";
  } else if constexpr (requires { value.first, value.second; }) {
    // Entries of a map come here from the range branch, so a map reads like "[a: 1, b: 2]".
    return FieldText(value.first) + ": " + FieldText(value.second);
  } else if constexpr (std::ranges::range<T>) {
    std::string text;
    for (const auto& item : value) text += (text.empty() ? "" : ", ") + FieldText(item);
    return "[" + text + "]";
  } else if constexpr (HasFields<T>) {
    std::string text;
    ForEachField(value, [&](const char* name, const auto& field, bool) {
      text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, FieldText(field));
    });
    return "{" + text + "}";
  } else {
    return "...";
  }
}

}  // namespace Corvane
