#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace Corvane {

class Animator;

/// Code on a state of an `AnimatorController`. Each animator works with its own copy, injected from the
/// animator's container, so a behaviour may keep state. Every enter is followed by exactly one exit.
class StateBehaviour : public Asset {
 public:
  /// Always `return std::make_unique<Derived>(*this);`.
  virtual std::unique_ptr<StateBehaviour> Clone() const = 0;

  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}

 private:
  FIELDS(StateBehaviour, (Asset), (), ());
};

}  // namespace Corvane
