#pragma once

#include <string>

struct SDL_Window;

namespace Corvane {

/// Xlib ends the program on an error that no handler takes, and a GLX driver that cannot load raises one
/// from inside SDL. While one of these lives, such errors are kept instead, for the caller to report. Only
/// one may live at a time, on the main thread.
class XErrorTrap {
 public:
  XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  ~XErrorTrap();

  /// The first error since the last call, or nothing. Given a window on X, it first waits for the answers to
  /// all that its display has been asked; without one, only a display that has been closed is sure to have
  /// answered.
  std::string Take(SDL_Window* window = nullptr);
};

}  // namespace Corvane
