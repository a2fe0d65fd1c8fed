#pragma once

#include "framework/core/windows/window.h"

namespace Corvane {
class LocalizedText;
class SignalBus;
}  // namespace Corvane

namespace Corvane::Tarnwick {

// The screens of the level flow. Nothing in the city opens them.

class ILevelProvider;

class LevelNumber : public Component {
 public:
  void Init(const ILevelProvider& provider) { levelProvider = &provider; }

 private:
  void Start() override;

  Ref<LocalizedText> text;

  const ILevelProvider* levelProvider = nullptr;

  FIELDS(LevelNumber, (Component), (text), ());
};

class GameWindow : public Window {
  FIELDS(GameWindow, (Window), (), ());
};

namespace UI {

class SettingsWindow : public Window {
  FIELDS(SettingsWindow, (Window), (), ());
};

}  // namespace UI

/// Closing it starts the level.
class HomeWindow : public Window {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

  void SwitchToSettings();
  void SwitchToShop();

 private:
  void BeforeClosing() override;

  SignalBus* signalBus = nullptr;

  FIELDS(HomeWindow, (Window), (), ());
};

/// Shows how a level has ended, and reports that once.
class ALevelEndWindow : public Window {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

 protected:
  template <class Signal>
  void Finish();

 private:
  SignalBus* signalBus = nullptr;
  bool closing = false;

  FIELDS(ALevelEndWindow, (Window), (), ());
};

class LevelCompletedWindow : public ALevelEndWindow {
 public:
  void StartNext();

  FIELDS(LevelCompletedWindow, (ALevelEndWindow), (), ());
};

class LevelFailedWindow : public ALevelEndWindow {
 public:
  void Restart();

  FIELDS(LevelFailedWindow, (ALevelEndWindow), (), ());
};

}  // namespace Corvane::Tarnwick
