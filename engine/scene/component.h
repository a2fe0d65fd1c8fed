#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/coroutine.h"

namespace Corvane {

class Object;

/// One behaviour of an object, which owns it. Everyone else holds a `Ref`.
///
/// It *runs* while it is enabled and its object is active. Its hooks come in this order: `Init` (injection,
/// if it has one), `Awake` (once, when its object is first active), `OnEnable`, `Start` (once, before its
/// first update), `Update` and `LateUpdate`, `OnDisable`, `OnDestroy` (if it ever woke). An exception from
/// a hook is logged and the frame goes on. Constructors and destructors touch nothing outside the component.
class Component : public Authored {
 public:
  Component() = default;
  Component(const Component&) = delete;

  Object& Owner() const { return *owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsRunning() const { return running; }

  /// Runs `coroutine` up to its first wait. It ends when this component stops running.
  RoutineHandle StartRoutine(Coroutine coroutine) { return routines.Start(std::move(coroutine)); }
  void StopAllRoutines() { routines.StopAll(); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Its own object has got another parent, or another place among its siblings.
  virtual void OnHierarchyChanged() {}

  /// Also called once just before `Start`, with the state at that time.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Subscriptions that end just before `OnDisable`: `whileEnabled += event.Subscribe(this, &T::OnEvent)`.
  Connections whileEnabled;
  /// Subscriptions that end when the component is destroyed.
  Connections whileAlive;

 private:
  friend class Container;
  friend class Object;
  friend class Scenes;

  // A component that does not override one of these leaves that phase's list when it is first called.
  virtual void Update() { updates = false; }
  virtual void LateUpdate() { lateUpdates = false; }

  /// Calls whichever hooks the component's and the object's present state ask for.
  void Refresh();
  void Retire();

  Object* owner = nullptr;
  Routines routines;
  bool enabled = true;
  bool injected = false;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool updates = true;
  bool lateUpdates = true;

  FIELDS(Component, (), (), (enabled));
};

}  // namespace Corvane
