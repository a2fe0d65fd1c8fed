#include "engine/host/gl_context.h"

#include <stdexcept>

#include <SDL.h>

#if __has_feature(address_sanitizer)
/// Mesa's driver is unloaded with the context, and leaves a few tables behind that are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Corvane {

GlContext::GlContext(const std::string& title, Vec2Int size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  // With no display SDL falls back on a driver whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("There is no display");
  }
  Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::GlContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) Fail("Cannot draw off screen");
  Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

GlContext::~GlContext() { Close(); }

Vec2Int GlContext::DrawableSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

void GlContext::Swap() { SDL_GL_SwapWindow(window); }

void GlContext::Open(const std::string& title, Vec2Int size, unsigned windowFlags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer brings its own.

  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | windowFlags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
}

void GlContext::Fail(const std::string& problem) {
  const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void GlContext::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Corvane
