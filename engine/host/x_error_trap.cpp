/*
 * Puts its own handler in Xlib's one slot for the whole process and restores the earlier one at
 * the end. Xlib passes the handler no user data, so the caught text lives in a global.
 */
#include "engine/host/x_error_trap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace Corvane {
namespace {

XErrorHandler previous = nullptr;
std::string caught;

int Keep(Display* display, XErrorEvent* error) {
  if (!caught.empty()) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  caught =
      fmt::format("the X server refused request {}.{}: {}", error->request_code, error->minor_code, text);
  return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
  caught.clear();
  previous = XSetErrorHandler(&Keep);
}

XErrorTrap::~XErrorTrap() { XSetErrorHandler(previous); }

std::string XErrorTrap::Take(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (window && SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
    XSync(system.info.x11.display, False);
  }
  // Emptying the text also lets `Keep` record again, since it ignores errors while one is held.
  return std::exchange(caught, {});
}

}  // namespace Corvane
