#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "engine/core/ref.h"

/// Lists, once, the bases and the authored fields of a class. Loading, checking, injection and the
/// inspector all work from this list. It stands last in the class:
///
///     FIELDS(Dumpster, (Pile), (interactivePoint), (lidSound));
///
/// Data must give a `Required` field and may not give it as null; an `Optional` one keeps its initial value.
#define FIELDS(Class, Bases, Required, Optional) \
  BOOST_DESCRIBE_CLASS(Class, Bases, Required, Optional, ()) static_assert(true)

/// Names an enumeration's constants for data, saves and the log. It follows the enumeration, in the same
/// namespace or, as `NESTED_ENUM_NAMES`, in the same class.
#define ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__) static_assert(true)
#define NESTED_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__) static_assert(true)

namespace Corvane {

template <class T>
concept HasFields = boost::describe::has_describe_members<T>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(std::type_identity<Base>())` for each base that `T` lists.
template <HasFields T, class Visitor>
void ForEachBase(Visitor&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
      [&](auto base) { visit(std::type_identity<typename decltype(base)::type>()); });
}

/// Calls `visit(name, field, isRequired)` for each listed field of `owner`, those of its bases first.
template <class T, class Visitor>
void ForEachField(T& owner, Visitor&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>>(
      [&](auto member) { visit(member.name, owner.*member.pointer, (member.modifiers & mod_public) != 0); });
}

template <NamedEnum Enum, class Visitor>
void ForEachConstant(Visitor&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto constant) { visit(std::string_view(constant.name), Enum(constant.value)); });
}

/// The constant's name, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

/// The names of all its constants in order, joined by commas: for telling what a name could have been.
template <NamedEnum Enum>
std::string EnumNames() {
  std::string names;
  ForEachConstant<Enum>([&](std::string_view name, Enum) {
    if (!names.empty()) names += ", ";
    names += name;
  });
  return names;
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  std::optional<Enum> found;
  ForEachConstant<Enum>([&](std::string_view candidate, Enum value) {
    if (candidate == name) found = value;
  });
  return found;
}

/// What `Validate` throws; the loader adds the file and the object.
struct FieldError : std::runtime_error {
  FieldError(std::string field, const std::string& problem)
      : std::runtime_error(problem), field(std::move(field)) {}
  std::string field;
};

/// For `Validate`: `CheckField(itemsPerLayer >= 2, "itemsPerLayer", "must be at least 2")`.
inline void CheckField(bool holds, std::string_view field, std::string_view problem) {
  if (!holds) throw FieldError(std::string(field), std::string(problem));
}

struct TypeInfo;

/// Base of what data files create by type name: components and assets.
class Authored : public Tracked {
 public:
  /// Null for one that code made.
  const TypeInfo* AuthoredType() const { return authoredType; }

  /// Checks the fields with `CheckField`, once they and everything they refer to have been read.
  virtual void Validate() const {}

 private:
  friend struct TypeInfo;

  const TypeInfo* authoredType = nullptr;
};

}  // namespace Corvane
