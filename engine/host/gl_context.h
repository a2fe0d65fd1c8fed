#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Corvane {

class XErrorTrap;

/// An OpenGL ES 3 context, current on the thread that made it for as long as it lives. It starts SDL's video
/// system and stops it again. Both ways of making one throw a one-line reason when there is no display or no
/// GL. On X, a window whose GLX fails is drawn through EGL instead.
class GlContext {
 public:
  /// In a resizable window.
  GlContext(const std::string& title, Vec2Int size);
  /// With nothing on screen; needs no display.
  GlContext();
  GlContext(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* Window() const { return window; }
  /// In pixels, which on a dense screen are more than the window's units.
  Vec2Int DrawableSize() const;
  void Swap();

 private:
  void StartDisplay();
  /// Empty when it has made the window and the context, or else why not, with whatever it made left open.
  std::string TryOpen(const std::string& title, Vec2Int size, unsigned windowFlags, XErrorTrap& trap);
  [[noreturn]] void Fail(std::string_view problem);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace Corvane
