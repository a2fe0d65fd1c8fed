#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

class Container;

/// Which objects a search looks at.
enum class Among { Active, All };

/// A node of a scene: a name, a transform, components and children. Its parent owns it; a scene is the
/// tree under one root object. Everyone else holds a `Ref`.
class Object final : public Tracked {
 public:
  Object(const Object&) = delete;

  /// A tree under construction. Its components are not told anything until it has been adopted and woken.
  static std::unique_ptr<Object> CreateDormant(std::string name);
  Object& Adopt(std::unique_ptr<Object> child);
  Object& CreateChild(std::string childName);
  /// Ends the dormancy: `Awake` and `OnEnable`, object by object in hierarchy order.
  void Wake();
  bool IsDormant() const;

  /// Takes effect at the end of the frame, for the whole tree under this object.
  void Destroy();
  /// Whether it will be gone at the end of this frame.
  bool IsDoomed() const;
  /// When its scene is unloaded, moves to the first scene instead of being destroyed.
  void KeepAcrossScenes() { keptAcrossScenes = true; }

  std::string name;
  std::string tag;
  /// The names from the scene down, joined by slashes.
  std::string Path() const;

  // Activity

  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are active.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // Hierarchy

  /// Null for the root of a scene.
  Object* Parent() const { return parent; }
  /// The root of its scene.
  Object& Root();
  std::span<const std::unique_ptr<Object>> Children() const { return children; }
  /// The descendant at a path of names joined by slashes, or null.
  Object* FindChild(std::string_view path) const;
  bool IsAtOrUnder(const Object& ancestor) const;
  /// Becomes the last child of `newParent`, keeping its local transform.
  void SetParent(Object& newParent);
  /// Becomes the last child of `newParent` without moving, turning or changing size in the world.
  void SetParentInPlace(Object& newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Transform

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// The product of the scales above it; exact unless a turned child is scaled unevenly.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  /// Zero while the object is scaled to nothing.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. `T` may be any base or interface of one.

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// Adds a component, awake at once if the object is. `Container::AddComponent` also injects it.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    WakeComponent(component);
    return component;
  }
  /// The two halves of `Add`, for those with something to do in between.
  Component& Attach(std::unique_ptr<Component> component);
  void WakeComponent(Component& component);

  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Throws when there is none.
  template <class T>
  T& Get() const {
    if (T* match = Find<T>()) return *match;
    ThrowMissing(typeid(T));
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  /// Looks on this object first, then upwards.
  template <class T>
  T* FindInParents() const {
    if (T* match = Find<T>()) return match;
    return parent ? parent->FindInParents<T>() : nullptr;
  }

  /// Looks on this object first, then below it in hierarchy order.
  template <class T>
  T* FindInChildren(Among among = Among::Active) const {
    if (among == Among::Active && !active) return nullptr;
    if (T* match = Find<T>()) return match;
    for (const auto& child : children) {
      if (T* match = child->FindInChildren<T>(among)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Among among = Among::Active) const {
    std::vector<T*> matches;
    Visit(among, [&](Object& object) { object.Collect(matches); });
    return matches;
  }

  /// Calls `visit(object)` for this object and those below it, in hierarchy order.
  template <class Visitor>
  void Visit(Among among, Visitor&& visit) const {
    if (among == Among::Active && !active) return;
    visit(const_cast<Object&>(*this));
    for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(among, visit);
  }

  /// The container that injects this object: that of the nearest context at or above it, or null.
  Container* NearestContainer() const;
  void SetContainer(Container* own) { container = own; }

 private:
  friend class Scenes;

  explicit Object(std::string name) : name(std::move(name)) {}

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity();
  void RefreshComponents();
  /// Runs the last hooks of the tree and makes every reference to it stale.
  void Retire();
  void InvalidateTransform();

  Object* parent = nullptr;
  Container* container = nullptr;
  // Children go first: their containers may refer to one that a component here owns.
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool worldMatrixIsStale = true;

  bool activeSelf = true;
  bool active = true;
  bool dormant = false;
  bool doomed = false;
  /// Set when the app quits or the object goes: nothing at or under it runs again.
  bool shutDown = false;
  bool keptAcrossScenes = false;
};

}  // namespace Corvane
