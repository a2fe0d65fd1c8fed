#pragma once

#include "engine/scene/object.h"
#include "game/ui/can_close.h"

namespace Corvane {
class Button;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// One of the four windows that the bottom panel opens. `Close` hides it and raises `CloseEvent`.
class IWindow : public ICanClose {
 public:
  virtual Object& UIPanel() const = 0;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;

  Event<> CloseEvent;
};

/// A main window whose own object stays active while `uiPanel` comes and goes. Opening it when it is open,
/// or closing it when it is closed, does nothing.
class AMainWindow : public Component, public IWindow {
 public:
  Object& UIPanel() const override { return *uiPanel; }
  bool IsOpen() const override { return isOpen; }
  void Open() override;
  void Close() override;

  /// Does nothing while it is closed; opening brings it up to date.
  void UpdateInfo();

  Event<> OpenEvent;

 protected:
  void OnEnable() override;
  /// Opens it without raising `OpenEvent`. False when it was open already, or cannot open.
  bool Reveal();
  virtual bool CanOpen() const { return true; }
  virtual void Refresh() = 0;

 private:
  Ref<Button> closeButton;
  Ref<Object> uiPanel;

  bool isOpen = false;

  FIELDS(AMainWindow, (Component), (closeButton, uiPanel), ());
};

}  // namespace Corvane::Tarnwick
