/*
 * Keeps a tree of objects consistent while it is built, moved, switched and torn down. Activity
 * and world matrices are cached per node: a change of activity is pushed down at once, while a
 * change of transform only marks matrices stale until they are read. Activity is settled across
 * the tree before components are refreshed, because their hooks may read or change it.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace Corvane {

std::unique_ptr<Object> Object::CreateDormant(std::string name) {
  std::unique_ptr<Object> object(new Object(std::move(name)));
  object->dormant = true;
  return object;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *children.emplace_back(std::move(child));
  // Must be set first: both the matrix and the activity depend on the new parent.
  adopted.parent = this;
  adopted.InvalidateTransform();
  adopted.RefreshActivity();
  return adopted;
}

Object& Object::CreateChild(std::string childName) {
  return Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
}

void Object::Wake() {
  dormant = false;
  RefreshComponents();
}

bool Object::IsDormant() const { return dormant || (parent && parent->IsDormant()); }

void Object::Destroy() {
  if (!std::exchange(doomed, true)) Engine::Current().Get<Scenes>().QueueDestruction(*this);
}

bool Object::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool value) {
  activeSelf = value;
  RefreshActivity();
}

void Object::RefreshActivity() {
  const bool wasActive = active;
  SpreadActivity();
  if (active != wasActive) RefreshComponents();
}

void Object::SpreadActivity() {
  const bool now = activeSelf && !shutDown && (!parent || parent->active);
  // The new value is stored before the children are visited, as they read it through `parent`. An
  // unchanged one ends the walk: a child switched off by itself stays off, and so does all below
  // it.
  if (std::exchange(active, now) == now) return;
  for (const auto& child : children) child->SpreadActivity();
}

void Object::RefreshComponents() {
  if (IsDormant()) return;
  // Hooks may add, move or switch objects, so the list is taken first.
  for (Component* component : FindAllInChildren<Component>(Among::All)) WakeComponent(*component);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // For `a/b` this follows the first child named `a` and looks for `b` only there; a later
    // sibling named `a` is not tried.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

bool Object::IsAtOrUnder(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsAtOrUnder(ancestor));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Object::SetParent(Object& newParent) {
  // A root has no parent to be detached from, and an object moved under itself would form a cycle.
  if (!parent || newParent.IsAtOrUnder(*this)) {
    throw std::logic_error(fmt::format("Cannot move {} under {}", Path(), newParent.Path()));
  }
  newParent.Adopt(Detach());
  for (const auto& component : components) component->OnHierarchyChanged();
}

void Object::SetParentInPlace(Object& newParent) {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SetParent(newParent);
  SetPosition(position);
  SetRotation(rotation);
  const Vec3 inherited = newParent.WorldScale();
  // Scales divide per axis: a world scale of 6 under an inherited 2 needs a local 3. With a zero
  // on any axis the local scale stays as it was.
  if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
}

int Object::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Moving D to 1 in A B C D gives A D B C; moving A to 2 gives B C A D. Only the stretch between
  // the two places shifts.
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
  for (const auto& component : components) component->OnHierarchyChanged();
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) InvalidateTransform();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) InvalidateTransform();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) InvalidateTransform();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation));
}

const Mat4& Object::WorldMatrix() const {
  // Reading a matrix also brings those of its ancestors up to date, so a fresh one never lies
  // below a stale one. `InvalidateTransform` relies on this to stop early.
  if (std::exchange(worldMatrixIsStale, false)) {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
  }
  return worldMatrix;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(WorldMatrix());
  // For an unturned object at x = 10 with scale 2, world x = 14 gives (14 - 10) / 2 = 2.
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void Object::InvalidateTransform() {
  // Below a stale matrix every matrix is stale already.
  if (std::exchange(worldMatrixIsStale, true)) return;
  for (const auto& child : children) child->InvalidateTransform();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  return *components.emplace_back(std::move(component));
}

void Object::WakeComponent(Component& component) {
  // Asked of each component's own object, since part of a woken tree may be dormant in its own
  // right.
  if (!component.owner->IsDormant()) component.Refresh();
}

Container* Object::NearestContainer() const {
  return container || !parent ? container : parent->NearestContainer();
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} has no {}", Path(), ShortTypeName(type)));
}

void Object::Retire() {
  // Keeps the whole tree inactive for good, whatever `SetActive` is given later.
  shutDown = true;
  RefreshActivity();
  // Last to first, so that a context's services outlast the hooks of everything they were given to.
  const std::vector<Component*> all = FindAllInChildren<Component>(Among::All);
  for (auto component = all.rbegin(); component != all.rend(); ++component) (*component)->Retire();
  // References go stale only after the last hooks have run, so a hook can still follow one to
  // another object of this tree.
  Visit(Among::All, [](Object& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
  });
}

}  // namespace Corvane
