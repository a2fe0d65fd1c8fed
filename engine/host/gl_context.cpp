#include "engine/host/gl_context.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/x_error_trap.h"

#if __has_feature(address_sanitizer)
/// Mesa's driver is unloaded with the context, and leaves a few tables behind that are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Corvane {
namespace {

constexpr std::string_view kNoGl = "OpenGL ES 3 is not available";

}  // namespace

GlContext::GlContext(const std::string& title, Vec2Int size) {
  constexpr unsigned kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  XErrorTrap trap;
  StartDisplay();
  std::string problem = TryOpen(title, size, kFlags, trap);
  if (problem.empty()) return;

  // GLX may be missing, or have no driver that loads, where EGL still draws. Where GLX works, it is kept.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
      !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    Close();
    trap.Take();  // The rest of what GLX left behind.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    StartDisplay();
    const std::string throughEgl = TryOpen(title, size, kFlags, trap);
    if (throughEgl.empty()) {
      Log::Info("Drawing through EGL, as GLX failed: {}", problem);
      return;
    }
    problem += "; through EGL: " + throughEgl;
  }
  SDL_SetError("%s", problem.c_str());
  Fail(kNoGl);
}

GlContext::GlContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) Fail("Cannot draw off screen");
  XErrorTrap trap;
  if (const std::string problem = TryOpen("", {16, 16}, SDL_WINDOW_HIDDEN, trap); !problem.empty()) {
    SDL_SetError("%s", problem.c_str());
    Fail(kNoGl);
  }
}

GlContext::~GlContext() { Close(); }

Vec2Int GlContext::DrawableSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

void GlContext::Swap() { SDL_GL_SwapWindow(window); }

void GlContext::StartDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  // With no display SDL falls back on a driver whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("There is no display");
  }
}

std::string GlContext::TryOpen(const std::string& title, Vec2Int size, unsigned windowFlags,
                               XErrorTrap& trap) {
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
  const std::string failure = context ? "" : SDL_GetError();
  // What the X server refused comes first; SDL's words are about what went wrong after it.
  if (std::string refused = trap.Take(window); !refused.empty()) return refused;
  return failure;
}

void GlContext::Fail(std::string_view problem) {
  const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void GlContext::Close() {
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Corvane
