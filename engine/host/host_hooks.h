#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/input/input.h"

namespace Corvane {

class Renderer;

struct TypedText {
  std::string text;  ///< UTF-8.
};

using WindowInput = std::variant<Touch, WheelTurn, KeyPress, TypedText>;

/// Where tools that lie over the game join the window's frame.
struct HostHooks {
  explicit HostHooks(Engine&) {}

  /// Sees input ahead of the game, and keeps from it whatever it returns true for.
  std::function<bool(const WindowInput&)> intercept;
  /// The game's picture is finished and not yet shown.
  Event<Renderer&> DrawEvent;
};

}  // namespace Corvane
