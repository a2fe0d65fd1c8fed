#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Corvane {

/// Animates the window on the same object in and out. `onFinished` may be empty, and is not called if the
/// object goes first.
class UIFader : public Component {
 public:
  virtual void FadeIn(std::function<void()> onFinished) = 0;
  virtual void FadeOut(std::function<void()> onFinished) = 0;

  FIELDS(UIFader, (Component), (), ());
};

/// Finishes at once.
class DefaultFader : public UIFader {
 public:
  void FadeIn(std::function<void()> onFinished) override {
    if (onFinished) onFinished();
  }
  void FadeOut(std::function<void()> onFinished) override {
    if (onFinished) onFinished();
  }

  FIELDS(DefaultFader, (UIFader), (), ());
};

}  // namespace Corvane
