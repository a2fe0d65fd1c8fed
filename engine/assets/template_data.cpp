/*
 * Flattens a scene or template file into a tree of plans, from which objects are built. `Plan`
 * expands the file on first use and keeps the result, which `Build`, `Identifiers` and other
 * templates based on this one share. Each plan stacks its layers from the innermost template
 * outwards.
 */
#include "engine/assets/template_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/object_builder.h"
#include "engine/assets/resources.h"

namespace Corvane {
namespace {

class PlanScope : public DataScope {
 public:
  explicit PlanScope(const ObjectPlan& plan) : plan(plan) {}
  std::string Subject() const override { return "object " + plan.name; }

 private:
  const ObjectPlan& plan;
};

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Follows a path by child names: "Body/Arm" finds "Body" here, then "Arm" among its children.
// Where siblings share a name, the first is taken.
ObjectPlan* FindPlan(ObjectPlan& plan, std::string_view path) {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(plan.children, path.substr(0, slash), &ObjectPlan::name);
  if (child == plan.children.end()) return nullptr;
  return slash == path.npos ? &*child : FindPlan(*child, path.substr(slash + 1));
}

}  // namespace

TemplateData::TemplateData(DataLayer file) : file(file) {}

std::unique_ptr<Object> TemplateData::Build(Use use) const { return BuildObjects(Plan(), use == Use::Scene); }

std::map<std::string, std::string> TemplateData::Identifiers() const { return ListIdentifiers(Plan()); }

const Object& TemplateData::Prototype() const {
  if (!prototype) prototype = Build(Use::Copy);
  return *prototype;
}

const ObjectPlan& TemplateData::Plan() const {
  if (plan) return *plan;
  // The flag is still set only if expansion led back here, through a template that uses this one.
  if (std::exchange(isExpanding, true)) throw DataError(Path(), "", "template", "contains itself");
  auto expanded = std::make_unique<ObjectPlan>();
  expanded->name = LastName(Path());
  try {
    Expand(*expanded, file);
  } catch (...) {
    // Without this, a retry after bad data would be reported as a cycle.
    isExpanding = false;
    throw;
  }
  return *(plan = std::move(expanded));
}

void TemplateData::Expand(ObjectPlan& plan, DataLayer layer) {
  const PlanScope scope(plan);
  const DataNode node({layer}, scope);
  if (const DataNode name = node.Member("name"); name.IsGiven()) plan.name = name.AsText();

  if (const DataNode base = node.Member("template"); base.IsGiven()) {
    // Layers exist already only when an override is being applied to an inherited object.
    if (!plan.layers.empty()) base.Fail("an override cannot change the template");
    const TemplateData* data = Resources::Current().FindTemplateData(base.AsText());
    if (!data) base.Fail("there is no template " + base.AsText());
    const ObjectPlan& inherited = data->Plan();
    if (plan.name.empty()) plan.name = inherited.name;
    plan.layers = inherited.layers;
    // Copied, so that the overrides below leave the base's kept plan as it was.
    plan.children = inherited.children;
  }
  plan.layers.push_back(layer);

  // Runs before this layer's own children are added, so paths reach only inherited ones.
  if (const DataNode overrides = node.Member("overrides"); overrides.IsGiven()) {
    for (const std::string_view path : overrides.MemberNames()) {
      ObjectPlan* child = FindPlan(plan, path);
      if (!child) overrides.FailAt(path, "the template has no such child");
      Expand(*child, overrides.Member(path).Layers().back());
    }
  }

  if (const DataNode children = node.Member("children"); children.IsGiven()) {
    for (const DataNode& child : children.Items()) {
      if (!child.IsObject()) child.Fail("must be an object");
      Expand(plan.children.emplace_back(ObjectPlan{.placedIn = layer.file}), child.Layers().back());
    }
  }
}

}  // namespace Corvane
