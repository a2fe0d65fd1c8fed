#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Corvane {
class IInputProvider;
}

namespace Corvane::Tarnwick {

/// A switch for taps that is apart from the component's own, for the `Operator` to throw.
class IRaycaster {
 public:
  virtual ~IRaycaster() = default;
  virtual bool IsRaycasting() const = 0;
  virtual void SetRaycasting(bool value) = 0;
};

/// Finds the nearest collider under each tap on the world, as seen by the `Camera` beside it.
class TapRaycaster : public Component, public IRaycaster {
 public:
  void Init(IInputProvider& inputProvider) { input = &inputProvider; }

  bool IsRaycasting() const override { return isRaycasting; }
  void SetRaycasting(bool value) override { isRaycasting = value; }

 protected:
  void OnEnable() override;
  virtual void OnHit(const Collider& collider) = 0;

 private:
  void OnTap(Vec2 position);

  LayerMask layerMask;

  IInputProvider* input = nullptr;
  bool isRaycasting = true;

  FIELDS(TapRaycaster, (Component), (layerMask), ());
};

/// Hands `ProcessHit` the `T` that was tapped: the one beside the collider, or else the one on its body.
template <class T>
class ARaycaster : public TapRaycaster {
 protected:
  virtual void ProcessHit(T& target) = 0;

 private:
  void OnHit(const Collider& collider) final {
    T* target = collider.Owner().Find<T>();
    if (!target && collider.AttachedBody()) target = collider.AttachedBody()->Owner().Find<T>();
    if (target) ProcessHit(*target);
  }

  FIELDS(ARaycaster, (TapRaycaster), (), ());
};

}  // namespace Corvane::Tarnwick
