#pragma once

#include "engine/scene/object.h"
#include "framework/core/commands/command.h"

namespace Corvane {

class BaseSplashView : public Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  FIELDS(BaseSplashView, (Component), (), ());
};

class SplashView : public BaseSplashView {
 public:
  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }

  FIELDS(SplashView, (BaseSplashView), (), ());
};

/// The picture that covers the start-up. The start scene holds it, already on show.
class ISplash {
 public:
  virtual ~ISplash() = default;
  /// Finds the view. If none is active then, `Show` and `Hide` throw.
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class Splash : public ISplash {
 public:
  void Initialize() override;
  void Show() override { view->Show(); }
  void Hide() override { view->Hide(); }

 private:
  Ref<BaseSplashView> view;
};

class InitializeSplashCommand : public LockableCommand {
 public:
  void Init(ISplash& injectedSplash) { splash = &injectedSplash; }

 private:
  void Run() override { splash->Initialize(); }

  ISplash* splash = nullptr;
};

class HideSplashCommand : public LockableCommand {
 public:
  void Init(ISplash& injectedSplash) { splash = &injectedSplash; }

 private:
  void Run() override { splash->Hide(); }

  ISplash* splash = nullptr;
};

}  // namespace Corvane
