#pragma once

#include "framework/core/tools/rules.h"

namespace Corvane::StateMachines {

class State;

/// Leads from the state on its object, or from any state when it is on the machine's object.
class Transition : public Component {
 public:
  bool IsValid() const { return rule->IsValid(); }
  State& To() const { return *state; }

 private:
  Ref<Rule> rule;
  Ref<State> state;

  FIELDS(Transition, (Component), (rule, state), ());
};

/// Its object is active only while it is the current state.
class State : public Component {
 public:
  /// Whether the machine may pass through it, on to the next, within one frame.
  virtual bool CanBeExited() const { return canBeExited; }
  virtual void Enter() {}
  virtual void Exit() {}

 protected:
  void Awake() override;

 private:
  friend class StateMachine;

  /// The furthest state that valid transitions lead to without going round in a circle, or null.
  State* FindNext(std::vector<const State*>& visited) const;

  bool canBeExited = true;
  bool isCurrent = false;

  FIELDS(State, (Component), (), (canBeExited));
};

/// Once initialised, takes every frame the first valid transition: its own first, then the current state's.
class StateMachine : public Component {
 public:
  void Initialize() { Enter(*initialState); }
  void Enter(State& next);
  void ReEnter() { Enter(*state); }
  void ExitCurrentState();
  void Stop();

  State* Current() const { return state.Get(); }

  Event<State&> OnStateChanged;

 private:
  void Update() override;
  State* FindNext();

  Ref<State> initialState;
  Ref<State> state;
  std::vector<const State*> visited;

  FIELDS(StateMachine, (Component), (initialState), ());
};

}  // namespace Corvane::StateMachines
