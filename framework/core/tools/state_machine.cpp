/*
 * Moves a `StateMachine` at most once a frame: `Update` looks for a target, exits the current
 * state, enters the target and then raises the event. `Enter` exits nothing itself, so whoever
 * calls it must do that first.
 */
#include "framework/core/tools/state_machine.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Corvane::StateMachines {
namespace {

/// The target of the first valid transition on `object` that `mayEnter` allows, or null.
template <class Filter>
State* FirstValidTarget(const Object& object, Filter mayEnter) {
  for (const auto& component : object.Components()) {
    const auto* transition = dynamic_cast<const Transition*>(component.get());
    if (transition && mayEnter(&transition->To()) && transition->IsValid()) return &transition->To();
  }
  return nullptr;
}

}  // namespace

void State::Awake() {
  // One that was authored inactive wakes only when it is entered.
  if (!isCurrent) Owner().SetActive(false);
}

// If A leads to B and B to C, A returns C and B is never entered. A way back to A is ignored, as
// `visited` holds it.
State* State::FindNext(std::vector<const State*>& visited) const {
  visited.push_back(this);
  State* next = FirstValidTarget(
      Owner(), [&](const State* target) { return std::ranges::count(visited, target) == 0; });
  State* further = next && next->CanBeExited() ? next->FindNext(visited) : nullptr;
  return further ? further : next;
}

void StateMachine::Enter(State& next) {
  state = next;
  // Set before the object is activated, since `Awake` may run then and would switch it off again.
  next.isCurrent = true;
  next.Owner().SetActive(true);
  next.Enter();
}

void StateMachine::ExitCurrentState() {
  state->Exit();
  state->isCurrent = false;
  state->Owner().SetActive(false);
}

void StateMachine::Stop() {
  if (state) ExitCurrentState();
  Owner().SetActive(false);
}

void StateMachine::Update() {
  State* next = state ? FindNext() : nullptr;
  if (!next) return;
  ExitCurrentState();
  Enter(*next);
  OnStateChanged.Raise(*next);
}

State* StateMachine::FindNext() {
  // The current state is left out, or a transition that stays valid would enter it anew every
  // frame.
  State* global = FirstValidTarget(Owner(), [this](const State* target) { return target != state.Get(); });
  if (global) return global;
  visited.clear();
  return state->FindNext(visited);
}

}  // namespace Corvane::StateMachines
