#pragma once

#include "framework/core/windows/ui_element.h"

namespace Corvane {

class UIFader;

/// A window made by `IUIFactory` from the template "UI/" + the name of its class. It is shown and hidden
/// through the fader on its object, at once if there is none, and destroys itself when it has faded out.
class Window : public UIElement {
 public:
  void Show();
  /// Has no guard: closing twice runs the whole sequence twice.
  void Close();

  bool ShowBackground() const { return showBackground; }
  bool IsPopUp() const { return isPopUp; }
  bool CloseOnBackgroundClick() const { return closeOnBackgroundClick; }

  /// Makes a subscription last as long as the window.
  void Keep(Connection connection) { whileAlive += std::move(connection); }

  Event<> Opening;
  Event<> Opened;
  Event<> Closing;
  Event<> Closed;

 protected:
  /// After the fade-in.
  virtual void OnWindowOpened() {}
  virtual void BeforeClosing() {}

 private:
  UIFader& Fader();

  bool showBackground = false;
  bool isPopUp = false;
  bool closeOnBackgroundClick = false;

  FIELDS(Window, (UIElement), (), (showBackground, isPopUp, closeOnBackgroundClick));
};

}  // namespace Corvane
