/*
 * Turns a plan into a dormant tree in three passes: Create makes every object and component and
 * sets the data of each component aside as a part, then all parts are read, then all are
 * validated. Reading waits for the whole tree, so a field can refer to an object that comes later
 * in the plan. The hierarchy is also kept as a flat list of entries, and both name lookups and
 * stamped identifiers work on its indexes. A Scope ties each data node to its entry, so that
 * lookups and errors start from the right object.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/data_codec.h"
#include "engine/assets/type_registry.h"
#include "engine/core/rng.h"

namespace Corvane {
namespace {

// Create takes any other member for a component type, so a new field of objects must be listed
// here or it fails as unknown.
constexpr std::string_view kObjectFields[] = {"name", "template", "overrides", "children", "uid",
                                              "tag",  "active",   "position",  "rotation", "scale"};

// Serves for a single Build, since its lists are filled and never cleared. Names are indexed as
// views, so those in the plan must stay alive meanwhile.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(bool stampedIds) : stampedIds(stampedIds) {}

  std::unique_ptr<Object> Build(const ObjectPlan& plan) {
    std::unique_ptr<Object> root = Object::CreateDormant(plan.name);
    Create(plan, *root, kNone);
    for (const Part& part : parts) {
      const Scope scope(*this, part.entry, part.component->AuthoredType());
      part.component->AuthoredType()->read(*part.component, DataNode(part.layers, scope));
    }
    for (const Part& part : parts) {
      const Scope scope(*this, part.entry, part.component->AuthoredType());
      ValidateAt(*part.component, DataNode(part.layers, scope));
    }
    return root;
  }

  /// Good for as long as the tree that was built.
  const std::unordered_map<std::string, const Object*>& IdHolders() const { return idHolders; }

 private:
  // Wraps to the largest size_t, which no index reaches.
  static constexpr size_t kNone = -1;

  /// Entries are in hierarchy order, so the tree under one is the range from it up to `end`.
  struct Entry {
    Object* object;
    // An index into the entries, or kNone for the root.
    size_t parent;
    // Stays 0 until Create is done with everything below, so lookups by name must wait until then.
    size_t end = 0;
    // The file names are compared by address in StampedPath, so objects from one file must share
    // one string.
    const std::string* placedIn;
    const std::string* uid = nullptr;
    const std::string* uidFile = nullptr;
  };

  struct Part {
    size_t entry;
    Component* component;
    std::vector<DataLayer> layers;
  };

  // The type is null while an object's own fields are read. StampedId needs one, so it is only for
  // fields of components.
  class Scope : public DataScope {
   public:
    Scope(ObjectBuilder& builder, size_t entry, const TypeInfo* type)
        : builder(builder), entry(entry), type(type) {}

    std::string Subject() const override {
      return "object " + builder.entries[entry].object->Path() + (type ? ", " + type->name : "");
    }

    Object& FindObject(std::string_view path) const override { return builder.FindObject(entry, path); }

    std::string StampedId(std::string_view field) const override {
      // The result hangs on the path, the type and the field alone. With a "uid" of "a1" two
      // levels up, the seed text is like "a1/Arm/Hand|Grip|state", so renaming any part of it
      // gives another identifier.
      return Rng(StableHash(fmt::format("{}|{}|{}", builder.StampedPath(entry), type->name, field))).Guid();
    }

    void ClaimId(const std::string& id) const override {
      if (!builder.stampedIds) return;
      // A second emplace leaves the first holder in place, so the error can name it.
      const auto [holder, isNew] = builder.idHolders.emplace(id, builder.entries[entry].object);
      if (!isNew)
        throw std::runtime_error(fmt::format("repeats the identifier of {}", holder->second->Path()));
    }

   private:
    ObjectBuilder& builder;
    size_t entry;
    const TypeInfo* type;
  };

  void Create(const ObjectPlan& plan, Object& object, size_t parent) {
    // An index and not a reference, because the calls for the children grow the list and may move
    // its entries.
    const size_t entry = entries.size();
    entries.push_back({.object = &object, .parent = parent, .placedIn = plan.placedIn});
    // Entries are numbered in rising order, so each list of namesakes is sorted, as the binary
    // searches in FindNearest need.
    entriesByName[plan.name].push_back(entry);

    const Scope scope(*this, entry, nullptr);
    const DataNode node(plan.layers, scope);
    ReadObjectFields(node, entry);
    for (const std::string_view name : node.MemberNames()) {
      if (std::ranges::find(kObjectFields, name) == std::end(kObjectFields)) AddComponents(node, name, entry);
    }

    for (const ObjectPlan& child : plan.children) Create(child, object.CreateChild(child.name), entry);
    // One past the last descendant. For a root 0 with children A (1) and C (3), and B (2) under A,
    // the end of A is 3 and that of the root is 4.
    entries[entry].end = entries.size();
  }

  void ReadObjectFields(const DataNode& node, size_t entry) {
    Object& object = *entries[entry].object;
    ReadIfGiven(node.Member("tag"), object.tag);
    if (const DataNode active = node.Member("active"); active.IsGiven()) object.SetActive(active.AsBool());
    if (const DataNode at = node.Member("position"); at.IsGiven()) object.SetLocalPosition(Read<Vec3>(at));
    if (const DataNode turn = node.Member("rotation"); turn.IsGiven())
      object.SetLocalRotation(Read<Quat>(turn));
    if (const DataNode scale = node.Member("scale"); scale.IsGiven()) {
      // One number scales all axes alike: 2 becomes (2, 2, 2).
      object.SetLocalScale(scale.IsNumber() ? Vec3(scale.AsFloat()) : Read<Vec3>(scale));
    }
    if (const DataNode uid = node.Member("uid"); uid.IsGiven()) {
      if (uid.AsText().empty()) uid.Fail("is empty; run tools/stamp-ids");
      uid.ClaimId(uid.AsText());
      // Both addresses lie in the loaded data, not in the node, so they stay good after this
      // block.
      entries[entry].uid = &uid.AsText();
      entries[entry].uidFile = &uid.File();
    }
  }

  void AddComponents(const DataNode& node, std::string_view typeName, size_t entry) {
    const DataNode given = node.Member(typeName);
    const TypeInfo* type = Resources::Current().Types().Find(typeName);
    if (!type || !type->isComponent) given.Fail("unknown field or component type");
    // An override of null thus takes away a component that the template brings. The type is
    // checked before this, so a misspelt name fails even with null.
    if (given.IsNull()) return;

    // A list adds one component of the type for each item.
    for (const DataNode& fields : given.IsList() ? given.Items() : std::vector{given}) {
      if (!fields.IsObject()) fields.Fail("must be an object");
      std::unique_ptr<Component> component(static_cast<Component*>(type->Create().release()));
      parts.push_back({entry, &entries[entry].object->Attach(std::move(component)), fields.Layers()});
    }
  }

  // Only the first name is searched for far and wide; each later one must be found by FindChild on
  // the object reached so far. "../Lamp/Bulb" goes to the parent, to its child Lamp, then to Bulb.
  // The loop runs at least once, even for an empty path, so the object is set when it ends.
  Object& FindObject(size_t from, std::string_view path) const {
    Object* object = nullptr;
    for (size_t begin = 0; begin <= path.size();) {
      const std::string_view name = path.substr(begin, path.find('/', begin) - begin);
      Object* here = object ? object : entries[from].object;
      if (name == "." || name == "..") {
        object = name == "." ? here : here->Parent();
      } else {
        object = object ? object->FindChild(name) : FindNearest(from, name);
      }
      if (!object) throw std::runtime_error(fmt::format("there is no object {}", path));
      begin += name.size() + 1;
    }
    return *object;
  }

  /// Looks under `from`, then under each ancestor in turn. There a child wins over deeper namesakes.
  Object* FindNearest(size_t from, std::string_view name) const {
    const auto named = entriesByName.find(name);
    if (named == entriesByName.end()) return nullptr;
    for (size_t scope = from; scope != kNone; scope = entries[scope].parent) {
      // Cuts the namesakes down to those below the scope, without the scope itself. With namesakes
      // 2, 5 and 9 and a scope 3 that ends at 8, only 5 is left.
      const std::span inside(std::ranges::upper_bound(named->second, scope),
                             std::ranges::lower_bound(named->second, entries[scope].end));
      if (inside.empty()) continue;
      const auto isChild = [&](size_t entry) { return entries[entry].parent == scope; };
      if (inside.size() == 1) return entries[inside.front()].object;
      if (std::ranges::count_if(inside, isChild) == 1)
        return entries[*std::ranges::find_if(inside, isChild)].object;
      // Several matches without a single direct child are an error; the search does not climb on
      // to a higher ancestor.
      throw std::runtime_error(fmt::format("{} could be {} or {}", name, entries[inside[0]].object->Path(),
                                           entries[inside[1]].object->Path()));
    }
    // The loop looks below each ancestor and so never at the root itself. Its index 0 can only
    // stand first in the list.
    return named->second.front() == 0 ? entries[0].object : nullptr;
  }

  /// The nearest "uid" and the names down from it. Only what a template brings may borrow an ancestor's:
  /// an object placed beside the "uid" could be renamed or moved, and its saved state would be lost.
  std::string StampedPath(size_t entry) const {
    std::string names;
    std::vector<const std::string*> placedIn;
    // Climbs to the nearest "uid", putting each name in front. An object with its own "uid" stops
    // at once, with no names and nothing in placedIn.
    for (; entry != kNone && !entries[entry].uid; entry = entries[entry].parent) {
      names.insert(0, "/" + entries[entry].object->name);
      placedIn.push_back(entries[entry].placedIn);
    }
    // One object on the way that was placed by the file of the "uid" is enough to refuse the loan.
    if (entry != kNone && std::ranges::count(placedIn, entries[entry].uidFile) == 0) {
      return *entries[entry].uid + names;
    }
    if (stampedIds)
      throw std::runtime_error("needs an identifier: add \"uid\": \"\" and run tools/stamp-ids");
    return names;
  }

  bool stampedIds;
  std::vector<Entry> entries;
  std::unordered_map<std::string_view, std::vector<size_t>> entriesByName;
  std::vector<Part> parts;
  std::unordered_map<std::string, const Object*> idHolders;
};

}  // namespace

std::unique_ptr<Object> BuildObjects(const ObjectPlan& plan, bool stampedIds) {
  return ObjectBuilder(stampedIds).Build(plan);
}

std::map<std::string, std::string> ListIdentifiers(const ObjectPlan& plan) {
  ObjectBuilder builder(/*stampedIds=*/true);
  // The holders are plain pointers into this tree, so it must live until their paths are taken.
  const std::unique_ptr<Object> root = builder.Build(plan);
  std::map<std::string, std::string> identifiers;
  for (const auto& [id, holder] : builder.IdHolders()) identifiers[id] = holder->Path();
  return identifiers;
}

}  // namespace Corvane
