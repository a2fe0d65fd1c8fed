#pragma once

#include <optional>

#include "debug/overlay/console_panel.h"
#include "debug/overlay/imgui_session.h"
#include "debug/overlay/inspector.h"

namespace Corvane::Tarnwick {

/// The developer's panel over the top of the window: the console, the inspector and the switch for gizmos.
/// It takes the touches that begin on it and the keys typed into it; the game runs on and gets the rest.
class Overlay {
 public:
  static constexpr std::string_view kToggleKey = "F1";

  explicit Overlay(Engine& engine);

  /// One frame of the panel and the gizmos; null while neither is on show.
  const CanvasDrawList* Paint();

  const ConsolePanel& GetConsolePanel() const { return consolePanel; }

 private:
  static constexpr float kShareOfHeight = 0.5f;

  // Each returns whether the input is kept from the game.
  bool Take(const Touch& touch);
  bool Take(const WheelTurn& turn);
  bool Take(const KeyPress& press);
  bool Take(const TypedText& typed) { return Type(typed); }
  bool Type(WindowInput input);

  bool Covers(Vec2 position) const;
  void ShowPanel();

  Engine& engine;
  /// Made when the panel is first opened.
  std::optional<ImGuiSession> session;
  ConsolePanel consolePanel;
  Inspector inspector;
  bool isOpen = false;
  bool showsGizmos = false;
  std::optional<int64_t> ownFinger;
  Connection drawing;
};

}  // namespace Corvane::Tarnwick
