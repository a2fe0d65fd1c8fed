#pragma once

#include "engine/ui/button.h"
#include "framework/core/windows/ui_factory.h"

namespace Corvane {

/// Makes the button on its object open a `T` under the Local root, even when one is open already.
template <class T>
class OpenWindowButton : public Component {
 public:
  void Init(IUIFactory& factory) { uiFactory = &factory; }

 private:
  void Awake() override {
    whileAlive += Owner().template Get<Button>().ClickEvent.Subscribe(
        [this] { uiFactory->CreateWindow<T>(UIRootType::Local, /*showBackground=*/false); });
  }

  IUIFactory* uiFactory = nullptr;

  FIELDS(OpenWindowButton, (Component), (), ());
};

}  // namespace Corvane
