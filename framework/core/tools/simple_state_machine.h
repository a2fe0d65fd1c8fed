#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/type_name.h"
#include "engine/scene/object.h"

namespace Corvane::StateMachines {

class SimpleState : public Component {
 public:
  virtual void Enter() {}
  virtual void Exit() {}

  FIELDS(SimpleState, (Component), (), ());
};

/// A state that knows the `Machine` above it.
template <class Machine>
class SimpleStateOf : public SimpleState {
 protected:
  Machine& GetStateMachine() const { return *Ref<Machine>(Owner().template FindInParents<Machine>()); }

  FIELDS(SimpleStateOf, (SimpleState), (), ());
};

/// Switches between the states on the objects under it by their class, of which there is one each. Only the
/// object of the entered state is active.
template <std::derived_from<SimpleState> Base>
class SimpleStateMachine : public Component {
 public:
  /// Throws when there is none of exactly that class.
  template <std::derived_from<Base> T>
  T& GetState() const {
    const auto found = states.find(typeid(T));
    if (found == states.end()) throw std::logic_error("There is no state " + ShortTypeName(typeid(T)));
    return static_cast<T&>(*found->second);
  }

  /// Exits the active state and makes `T` the active one, without entering it.
  template <std::derived_from<Base> T>
  T& ChangeState() {
    T& next = GetState<T>();
    if (activeState) {
      activeState->Exit();
      activeState->Owner().SetActive(false);
    }
    activeState = next;
    return next;
  }

  template <std::derived_from<Base> T>
  void Enter() {
    ChangeState<T>();
    EnterActiveState();
  }

  template <class T>
  T* FindReference() const {
    return Owner().template FindInParents<T>();
  }

 protected:
  void Awake() override {
    for (Base* state : Owner().template FindAllInChildren<Base>(Among::All)) {
      if (!states.emplace(typeid(*state), state).second) {
        throw std::logic_error("There are two states " + ShortTypeName(typeid(*state)));
      }
      state->Owner().SetActive(false);
    }
  }

  void Start() override {
    activeState = initialState;
    EnterActiveState();
  }

 private:
  void EnterActiveState() {
    activeState->Owner().SetActive(true);
    activeState->Enter();
  }

  Ref<Base> initialState;
  Ref<Base> activeState;
  std::unordered_map<std::type_index, Ref<Base>> states;

  FIELDS(SimpleStateMachine, (Component), (initialState), ());
};

}  // namespace Corvane::StateMachines
