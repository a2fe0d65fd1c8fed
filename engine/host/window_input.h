#pragma once

#include <optional>

#include "engine/host/host_hooks.h"

union SDL_Event;

namespace Corvane {

/// What an event of the window means to the engine, if it is input. The window's units and the screen's
/// pixels differ on a dense display.
std::optional<WindowInput> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

}  // namespace Corvane
