#pragma once

#include "engine/scene/object.h"

namespace Corvane {

class TemplateData;

/// The part of `Template` that does not depend on its type.
class AnyTemplate {
 public:
  AnyTemplate() = default;
  explicit AnyTemplate(const TemplateData& data) : data(&data) {}

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AnyTemplate&) const = default;
  std::string_view Path() const;

 protected:
  struct Placement {
    Vec3 position;
    Quat rotation;
  };

  Object& Create(Object& parent, const Placement* placement) const;
  const Object& PrototypeObject() const;

 private:
  const TemplateData* data = nullptr;
};

/// An authored tree of objects that can be made any number of times. Its root carries a `T`. A copy is
/// injected by the container of its parent and is awake when `Instantiate` returns.
template <class T = Object>
class Template : public AnyTemplate {
 public:
  using AnyTemplate::AnyTemplate;

  /// With the local transform that the template gives it.
  T& Instantiate(Object& parent) const { return PartOf(Create(parent, nullptr)); }

  /// At a place in the world.
  T& Instantiate(Object& parent, Vec3 position, Quat rotation = kNoRotation) const {
    const Placement placement{position, rotation};
    return PartOf(Create(parent, &placement));
  }

  /// A copy that belongs to no scene and never wakes, for reading authored fields.
  const T& Prototype() const { return PartOf(const_cast<Object&>(PrototypeObject())); }

 private:
  static T& PartOf(Object& root) {
    if constexpr (std::same_as<T, Object>) {
      return root;
    } else {
      return root.Get<T>();
    }
  }
};

}  // namespace Corvane
