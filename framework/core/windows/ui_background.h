#pragma once

#include <functional>

#include "framework/core/windows/ui_element.h"

namespace Corvane {

/// Dims what is behind a window and swallows its touches. Only the first click counts.
class UIBackground : public UIElement {
 public:
  void Click();

  /// May be empty.
  std::function<void()> clickAction;

 private:
  void Awake() override;

  bool clicked = false;

  FIELDS(UIBackground, (UIElement), (), ());
};

}  // namespace Corvane
