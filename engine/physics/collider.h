#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Makes the colliders at and under its object parts of one thing. Nothing is simulated.
class RigidBody : public Component {
  FIELDS(RigidBody, (Component), (), ());
};

/// A shape that rays hit for as long as it runs. It moves, turns and scales with its object.
class Collider : public Component {
 public:
  /// The nearest body at or above its object, or null.
  RigidBody* AttachedBody() const;
  Bounds WorldBounds() const;
  /// How far along `ray` it is entered. A ray that starts inside misses.
  std::optional<float> Intersect(const Ray& ray) const;

  Layer layer = Layer::Default;
  Vec3 center;

 private:
  void OnEnable() override;
  void OnDisable() override;

  virtual Vec3 LocalSize() const = 0;
  /// How many `step`s from `origin` the line enters the shape, both measured from its centre in its own
  /// space.
  virtual std::optional<float> Entry(Vec3 origin, Vec3 step) const = 0;

  FIELDS(Collider, (Component), (), (layer, center));
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  void Validate() const override;
  Vec3 LocalSize() const override { return size; }
  std::optional<float> Entry(Vec3 origin, Vec3 step) const override;

  FIELDS(BoxCollider, (Collider), (), (size));
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  void Validate() const override;
  Vec3 LocalSize() const override { return Vec3(2 * radius); }
  std::optional<float> Entry(Vec3 origin, Vec3 step) const override;

  FIELDS(SphereCollider, (Collider), (), (radius));
};

}  // namespace Corvane
