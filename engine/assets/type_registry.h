#pragma once

#include <map>
#include <string>

#include "engine/assets/data_codec.h"
#include "engine/assets/field_text.h"
#include "engine/core/type_info.h"
#include "engine/inject/container.h"

namespace Corvane {

/// The component and asset classes that data may name. `Add` needs every type that the class's fields and
/// `Init` mention to be complete, so each folder has one `types.cpp` that includes them.
class TypeRegistry {
 public:
  template <class T>
  class Entry {
   public:
    explicit Entry(TypeInfo& info) : info(info) {}

    /// Lets callback lists name the method.
    Entry Method(std::string name, std::function<void(T&)> call) const { return Add(name, call, false); }
    /// The same, and the inspector offers it as a button.
    Entry Button(std::string name, std::function<void(T&)> call) const { return Add(name, call, true); }

   private:
    Entry Add(const std::string& name, const std::function<void(T&)>& call, bool isButton) const {
      info.methods.push_back({name, [call](Authored& target) { call(static_cast<T&>(target)); }, isButton});
      return *this;
    }

    TypeInfo& info;
  };

  /// Data names it as the class is named, without namespaces, unless `name` says otherwise.
  template <class T>
  Entry<T> Add(std::string name = ShortTypeName(typeid(T))) {
    static_assert(HasFields<T>, "A type that data can name lists its bases and fields with FIELDS");
    TypeInfo& info = NewType(std::move(name));
    info.isComponent = std::derived_from<T, Component>;
    info.construct = []() -> std::unique_ptr<Authored> { return std::make_unique<T>(); };
    info.read = [](Authored& target, const DataNode& node) { ReadInto(node, static_cast<T&>(target)); };
    info.inject = [](Authored& target, Container& container) { container.Inject(static_cast<T&>(target)); };
#ifdef TARNWICK_DEBUG_TOOLS
    info.show = [](const Authored& target, const TypeInfo::FieldVisitor& visit) {
      ForEachField(static_cast<const T&>(target),
                   [&](const char* field, const auto& value, bool) { visit(field, FieldText(value)); });
    };
#endif
    return Entry<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;

 private:
  TypeInfo& NewType(std::string name);

  std::map<std::string, TypeInfo, std::less<>> types;
};

}  // namespace Corvane
