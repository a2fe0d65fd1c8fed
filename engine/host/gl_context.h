#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Corvane {

/// An OpenGL ES 3 context, current on the thread that made it for as long as it lives. It starts SDL's video
/// system and stops it again. Both ways of making one throw a one-line reason when there is no display or no
/// GL.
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
  void Open(const std::string& title, Vec2Int size, unsigned windowFlags);
  [[noreturn]] void Fail(const std::string& problem);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace Corvane
