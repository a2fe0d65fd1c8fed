#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "framework/core/tools/parse_integer.h"

/// Writes and reads records by their `FIELDS`, in the order listed.
///
/// A field is a `bool`, an `int`, a `float`, a `double`, a `std::string`, an enumeration with `ENUM_NAMES`, a
/// struct with `FIELDS`, or a `std::vector` or `std::optional` of one of these. An empty optional is left
/// out. A member that is absent or null keeps its initial value. An unknown one is ignored, or listed by a
/// reader that is asked to.
///
/// A struct adds members that are written but never read, after its fields, with
///
///     void WriteDerived(Saves::RecordWriter out) const { out.Put("hasQuest", questId.has_value()); }
///
/// It writes the same members whatever the struct holds: a reader knows those that it writes for a new one.
namespace Corvane::Saves {

/// The place of one value in the JSON being written.
class RecordWriter {
 public:
  explicit RecordWriter(Json& json) : json(&json) {}

  void Write(bool value) const;
  void Write(int value) const;
  void Write(float value) const;
  void Write(double value) const;
  void Write(const std::string& value) const;

  template <NamedEnum Enum>
  void Write(Enum value) const {
    Write(EnumName(value));
  }

  template <class T>
  void Write(const std::vector<T>& values) const {
    BeginList(values.size());
    for (const T& value : values) AddItem().Write(value);
  }

  template <HasFields T>
  void Write(const T& record) const {
    size_t fieldCount = 0;
    ForEachField(record, [&](auto&&...) { ++fieldCount; });
    BeginObject(fieldCount);
    ForEachField(record, [&](const char* name, const auto& field, bool) { Put(name, field); });
    if constexpr (requires(RecordWriter out) { record.WriteDerived(out); }) {
      RecordWriter out = *this;
      record.WriteDerived(out);
    }
  }

  /// Adds a member to the object being written.
  template <class T>
  void Put(std::string_view name, const T& value) const {
    AddMember(name).Write(value);
  }

  template <class T>
  void Put(std::string_view name, const std::optional<T>& value) const {
    if (value) Put(name, *value);
  }

 private:
  void BeginList(size_t capacity) const;
  void BeginObject(size_t capacity) const;
  RecordWriter AddItem() const;
  RecordWriter AddMember(std::string_view name) const;

  Json* json;
};

/// One value of the JSON being read. A value that does not convert throws, naming the path to it.
class RecordReader {
 public:
  /// `name` outlives the reader. Given `unknownMembers`, it adds to them the path of each member of a struct
  /// read from this value, or from a value nested in it, that the struct does not know.
  explicit RecordReader(const Json& json, std::string_view name,
                        std::vector<std::string>* unknownMembers = nullptr)
      : json(&json), name(name), unknownMembers(unknownMembers) {}

  void Read(bool& value) const;
  /// From any number that is whole and in range, or from such a number in decimal text.
  void Read(int& value) const;
  void Read(float& value) const;
  /// From any number at all, for a section that would rather drop one entry than lose the save.
  void Read(double& value) const;
  void Read(std::string& value) const;

  /// From a constant's name or number.
  template <NamedEnum Enum>
  void Read(Enum& value) const {
    if (IsText()) {
      const std::string text = As<std::string>();
      if (const std::optional<Enum> named = EnumFromName<Enum>(text)) {
        value = *named;
        return;
      }
      if (!ParseInteger(text))
        Fail(fmt::format("is an unknown name: it must be one of {}", EnumNames<Enum>()));
    }
    value = ConstantNumbered<Enum>(As<int>());
  }

  template <class T>
  void Read(std::vector<T>& values) const {
    values.clear();
    ForEachItem([&](const RecordReader& item) { values.push_back(item.As<T>()); });
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    value = As<T>();
  }

  template <HasFields T>
  void Read(T& record) const {
    ExpectObject();
    ForEachField(record, [&](const char* fieldName, auto& field, bool) {
      if (const std::optional<RecordReader> member = Member(fieldName)) member->Read(field);
    });
    if (unknownMembers) ListUnknownMembers(KnownMembers<T>());
  }

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// The last member of that name, unless it is null. Throws when this is no object.
  std::optional<RecordReader> Member(std::string_view memberName) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  /// `parent` outlives the reader.
  RecordReader(const Json& json, std::string_view name, const RecordReader& parent)
      : json(&json), name(name), parent(&parent), unknownMembers(parent.unknownMembers) {}

  /// The names of the members that a `T` is written with.
  template <HasFields T>
  static const std::vector<std::string>& KnownMembers() {
    static const std::vector<std::string> names = [] {
      const T record{};
      std::vector<std::string> known;
      ForEachField(record, [&](const char* fieldName, const auto&, bool) { known.emplace_back(fieldName); });
      if constexpr (requires(RecordWriter out) { record.WriteDerived(out); }) {
        AddMembersWritten([&](RecordWriter out) { record.WriteDerived(out); }, known);
      }
      return known;
    }();
    return names;
  }

  static void AddMembersWritten(const std::function<void(RecordWriter)>& write,
                                std::vector<std::string>& names);

  template <class Enum>
  Enum ConstantNumbered(int number) const {
    std::optional<Enum> found;
    ForEachConstant<Enum>([&](std::string_view, Enum constant) {
      if (static_cast<int>(constant) == number) found = constant;
    });
    if (!found) Fail(fmt::format("is none of the known constants: {}", EnumNames<Enum>()));
    return *found;
  }

  bool IsText() const;
  void ExpectObject() const;
  void ForEachItem(const std::function<void(const RecordReader&)>& visit) const;
  void ListUnknownMembers(const std::vector<std::string>& known) const;
  std::string Path() const;

  const Json* json;
  std::string_view name;
  const RecordReader* parent = nullptr;
  std::vector<std::string>* unknownMembers;
};

/// Describes what a type is stored as, from the same fields that writing and reading go by, so that a test
/// can hold the stored members of a save version as data:
///
///     {"id": "string", "level": "int", "state": {"$enum": ["Packing", "Crafting", "Completed"]},
///      "resources": [{"id": "string", "quantity": "int"}]}
///
/// A struct is an object of its members, those that `WriteDerived` adds included; a list is an array of its
/// one item; an enumeration is {"$enum": [its names]}, since saves hold the names; anything else is "bool",
/// "int", "float", "double" or "string". An optional is what it holds: a save holds the same either way. A
/// member that `WriteDerived` adds is described by what it writes for a new struct ("bool", "int", "double",
/// "string", or "any").
class ShapeWriter {
 public:
  explicit ShapeWriter(Json& json) : json(&json) {}

  template <class T>
  void Describe() const {
    if constexpr (std::is_same_v<T, bool>) {
      Scalar("bool");
    } else if constexpr (std::is_same_v<T, int>) {
      Scalar("int");
    } else if constexpr (std::is_same_v<T, float>) {
      Scalar("float");
    } else if constexpr (std::is_same_v<T, double>) {
      Scalar("double");
    } else if constexpr (std::is_same_v<T, std::string>) {
      Scalar("string");
    } else if constexpr (NamedEnum<T>) {
      std::vector<std::string_view> names;
      ForEachConstant<T>([&](std::string_view constantName, T) { names.push_back(constantName); });
      Enumeration(names);
    } else if constexpr (IsVector<T>::value) {
      BeginList().template Describe<typename T::value_type>();
    } else if constexpr (IsOptional<T>::value) {
      Describe<typename T::value_type>();
    } else {
      static_assert(HasFields<T>, "a stored field must be of a kind that record_codec.h lists");
      BeginObject();
      const T record{};
      ForEachField(record, [&](const char* fieldName, const auto& field, bool) {
        AddMember(fieldName).template Describe<std::remove_cvref_t<decltype(field)>>();
      });
      if constexpr (requires(RecordWriter out) { record.WriteDerived(out); }) {
        AddMembersWritten([&](RecordWriter out) { record.WriteDerived(out); });
      }
    }
  }

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  void Scalar(std::string_view kind) const;
  void Enumeration(const std::vector<std::string_view>& names) const;
  /// Describes a list; the item is to be described through the result.
  ShapeWriter BeginList() const;
  void BeginObject() const;
  ShapeWriter AddMember(std::string_view memberName) const;
  /// Adds the members that `write` writes and the object does not describe yet, by the kind of their value.
  void AddMembersWritten(const std::function<void(RecordWriter)>& write) const;

  Json* json;
};

/// What a `T` is stored as, by `ShapeWriter`.
template <class T>
void DescribeStoredShape(Json& shape) {
  ShapeWriter(shape).Describe<T>();
}

}  // namespace Corvane::Saves
