#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// Runs routines for services and commands, for as long as the app lasts. Whoever starts one that uses a
/// shorter-lived object must stop it.
class IRoutineProvider {
 public:
  virtual ~IRoutineProvider() = default;
  virtual RoutineHandle RunRoutine(Coroutine routine) = 0;
  virtual void StopRoutine(const RoutineHandle& handle) = 0;
};

class RoutineProvider : public Component, public IRoutineProvider {
 public:
  RoutineHandle RunRoutine(Coroutine routine) override { return StartRoutine(std::move(routine)); }
  void StopRoutine(const RoutineHandle& handle) override { handle.Stop(); }
};

}  // namespace Corvane
