/*
 * Runs a window's life through its fader. `Show` raises `Opening` before the fade and `Opened`
 * after it; `Close` raises `Closing` before and `Closed` after, then destroys the object.
 */
#include "framework/core/windows/window.h"

#include "engine/scene/object.h"
#include "framework/core/windows/ui_fader.h"

namespace Corvane {

void Window::Show() {
  Owner().SetActive(true);
  Opening.Raise();
  Fader().FadeIn([this] {
    Opened.Raise();
    OnWindowOpened();
  });
}

void Window::Close() {
  BeforeClosing();
  Closing.Raise();
  Fader().FadeOut([this] {
    Closed.Raise();
    Owner().Destroy();
  });
}

UIFader& Window::Fader() {
  UIFader* fader = Owner().Find<UIFader>();
  return fader ? *fader : Owner().Add<DefaultFader>();
}

}  // namespace Corvane
