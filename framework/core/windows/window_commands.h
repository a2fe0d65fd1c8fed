#pragma once

#include "framework/core/commands/command.h"
#include "framework/core/windows/ui_factory.h"

namespace Corvane {

/// Opens a `T` under the Local root unless one is open, and does not wait for it.
template <class T>
class CreateWindow : public LockableCommand {
 public:
  void Init(IUIFactory& factory) { uiFactory = &factory; }

 private:
  void Run() override {
    if (!uiFactory->FindWindow<T>()) uiFactory->CreateWindow<T>(UIRootType::Local, /*showBackground=*/false);
  }

  IUIFactory* uiFactory = nullptr;
};

template <class T>
class CloseWindow : public LockableCommand {
 public:
  void Init(IUIFactory& factory) { uiFactory = &factory; }

 private:
  void Run() override { uiFactory->CloseWindow<T>(); }

  IUIFactory* uiFactory = nullptr;
};

}  // namespace Corvane
