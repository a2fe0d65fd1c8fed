#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/core/commands/command.h"

namespace Corvane {

/// Fires a new `Signal` and lets its chain go straight on.
template <class Signal>
class SignalWrapper : public LockableCommand {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

 private:
  void Run() override { signalBus->Fire<Signal>(); }

  SignalBus* signalBus = nullptr;
};

}  // namespace Corvane
