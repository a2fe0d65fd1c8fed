/*
 * Two commands that switch the player's input on and off through the provider given to `Init`.
 * That call has to come first, since `Run` follows the pointer without a check.
 */
#pragma once

#include "framework/core/commands/command.h"
#include "framework/core/input/input_provider.h"

namespace Corvane {

class EnableInputCommand : public LockableCommand {
 public:
  void Init(IInputProvider& provider) { input = &provider; }

 private:
  void Run() override { input->Enable(); }

  IInputProvider* input = nullptr;
};

class DisableInputCommand : public LockableCommand {
 public:
  void Init(IInputProvider& provider) { input = &provider; }

 private:
  void Run() override { input->Disable(); }

  IInputProvider* input = nullptr;
};

}  // namespace Corvane
