#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/scene/object.h"

namespace Corvane {

/// One object of a file with its templates expanded: what each file says of it, innermost template first.
struct ObjectPlan {
  std::string name;
  std::vector<DataLayer> layers;
  /// The file that lists it as a child.
  const std::string* placedIn = nullptr;
  std::vector<ObjectPlan> children;
};

/// A scene or template file, from which dormant trees of objects are built.
class TemplateData {
 public:
  /// Only in a scene must identifiers be stamped and unique.
  enum class Use { Scene, Copy };

  explicit TemplateData(DataLayer file);

  const std::string& Path() const { return *file.file; }
  std::unique_ptr<Object> Build(Use use) const;
  const Object& Prototype() const;
  /// Those that it has as a scene, each with the path of the object that holds it.
  std::map<std::string, std::string> Identifiers() const;

 private:
  const ObjectPlan& Plan() const;
  static void Expand(ObjectPlan& plan, DataLayer layer);

  DataLayer file;
  mutable std::unique_ptr<ObjectPlan> plan;
  mutable bool isExpanding = false;
  mutable std::unique_ptr<Object> prototype;
};

}  // namespace Corvane
