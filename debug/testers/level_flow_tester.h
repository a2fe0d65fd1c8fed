#pragma once

#include "engine/inject/context.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

/// Chains the level flow, which the game leaves unbound, into a loop: the home window, play, the end that a
/// `LevelDebug` calls, and the home window of the next level or of the same one.
class LevelFlowTester : public Installer {
 public:
  void InstallBindings(Container& container) override;
  void Init(SignalBus& bus) { signalBus = &bus; }

  void Begin();

 private:
  SignalBus* signalBus = nullptr;

  FIELDS(LevelFlowTester, (Installer), (), ());
};

}  // namespace Corvane::Tarnwick
