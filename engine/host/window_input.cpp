/*
 * Turns one SDL event into a touch, wheel turn, key press or typed text, or into nothing when the
 * game has no use for it. The mouse becomes a finger with an id of its own, and positions end up
 * in screen pixels with y growing upwards.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

namespace Corvane {
namespace {

TouchPhase PhaseOf(Uint32 eventType) {
  if (eventType == SDL_MOUSEBUTTONDOWN || eventType == SDL_FINGERDOWN) return TouchPhase::Down;
  if (eventType == SDL_MOUSEBUTTONUP || eventType == SDL_FINGERUP) return TouchPhase::Up;
  return TouchPhase::Move;
}

}  // namespace

std::optional<WindowInput> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
  // SDL counts y from the top. With a window of 540x960 and a screen of 1080x1920, a click at
  // (135, 240) is the fraction (0.25, 0.25) and lands on (270, 1440).
  const auto fromFraction = [&](Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * screenSize; };
  const auto fromWindow = [&](int x, int y) { return fromFraction(Vec2(x, y) / windowSize); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Touch{Touch::kMouseFinger, PhaseOf(event.type), fromWindow(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return Touch{Touch::kMouseFinger, TouchPhase::Move, fromWindow(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WheelTurn{fromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touchpad reports fingers too, but they are not on the picture.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
      // SDL already gives finger positions as fractions of the window, so its size is not needed
      // here.
      return Touch{event.tfinger.fingerId, PhaseOf(event.type),
                   fromFraction({event.tfinger.x, event.tfinger.y})};
    case SDL_KEYDOWN:
      if (event.key.repeat) return std::nullopt;
      return KeyPress{SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return TypedText{event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace Corvane
