#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Corvane {

class Container;
class DataNode;

/// What can be done with a component or asset class that is known only by its name in data.
struct TypeInfo {
  struct Method {
    std::string name;
    std::function<void(Authored&)> call;
    /// Whether the inspector offers it as a button.
    bool isButton = false;
  };

  using FieldVisitor = std::function<void(std::string_view name, const std::string& value)>;

  std::unique_ptr<Authored> Create() const {
    std::unique_ptr<Authored> created = construct();
    created->authoredType = this;
    return created;
  }

  std::string name;
  bool isComponent = false;
  std::unique_ptr<Authored> (*construct)() = nullptr;
  void (*read)(Authored&, const DataNode&) = nullptr;
  void (*inject)(Authored&, Container&) = nullptr;
  /// Gives each authored field as text. Null without the debug tools.
  void (*show)(const Authored&, const FieldVisitor&) = nullptr;
  std::vector<Method> methods;
};

}  // namespace Corvane
