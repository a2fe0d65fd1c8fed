#include "engine/host/host.h"

#include <atomic>
#include <csignal>
#include <random>
#include <ranges>

#include <SDL.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/host/desktop_device.h"
#include "engine/host/frame_limiter.h"
#include "engine/host/gl_context.h"
#include "engine/host/svg.h"
#include "engine/host/window_input.h"
#include "engine/render/frame_painter.h"
#include "engine/scene/abandonment.h"
#include "engine/storage/folder_lock.h"

namespace Corvane {
namespace {

constexpr int kIconPixels = 128;
/// Room for the title bar on a display that the window does not fit.
constexpr int kFrameHeight = 48;

/// A message box does not break its lines itself.
constexpr size_t kBoxLineCharacters = 56;

std::atomic<bool> wasSignalled = false;

void QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { wasSignalled = true; });
  // A closed log must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
}

/// Breaks the text at its spaces into lines of about `kBoxLineCharacters`; a longer word keeps a line of its
/// own.
std::string WrappedForBox(std::string_view text) {
  std::string wrapped;
  size_t lineStart = 0;
  for (const auto word : std::views::split(text, ' ')) {
    const std::string_view piece(word.begin(), word.end());
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + piece.size() > kBoxLineCharacters) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += piece;
  }
  return wrapped;
}

void SetHints() {
  // Each touch must arrive once: as a finger or as the mouse, not as both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

std::filesystem::path DataFolderFor(const HostSetup& setup) {
  const std::unique_ptr<char, void (*)(void*)> folder(
      SDL_GetPrefPath(setup.organization.c_str(), setup.title.c_str()), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
  return folder.get();
}

EngineSetup EngineSetupFor(const HostSetup& setup, const std::filesystem::path& dataFolder) {
  return {.assetFolders = setup.assetFolders,
          .dataFolder = dataFolder,
          .seed = std::random_device()(),
          .startTime = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
}

void FitToDisplay(SDL_Window* window, Vec2Int size) {
  SDL_SetWindowMinimumSize(window, size.x / 2, size.x / 2);
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0 || room.h >= size.y) return;
  const int height = room.h - kFrameHeight;
  SDL_SetWindowSize(window, size.x * height / size.y, height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SetIcon(SDL_Window* window, const std::string& file) {
  Bitmap icon = RasterizeSvg(Resources::Current().ReadFile(file), {kIconPixels, kIconPixels});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                            icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// The window, the engine in it, and the loop that joins them. The data folder is held before the window
/// opens, so that a second copy goes no further.
class Host {
 public:
  explicit Host(const HostSetup& setup)
      : dataFolder(DataFolderFor(setup)),
        folderLock(dataFolder, setup.title),
        gl(setup.title, setup.windowSize),
        engine(EngineSetupFor(setup, dataFolder)) {
    FitToDisplay(gl.Window(), setup.windowSize);
    Log::Guard([&] { SetIcon(gl.Window(), setup.iconFile); });
    SDL_GL_SetSwapInterval(1);
    engine.Get<DesktopDevice>();
    MeasureScreen();
    setup.start(engine);
  }

  /// False when the game was abandoned.
  bool Run() {
    for (FrameLimiter limiter; !engine.IsQuitRequested() && !wasSignalled;) {
      const float seconds = limiter.AwaitFrame(engine.targetFrameRate);
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      if (engine.runInBackground || (engine.HasFocus() && !isHidden)) engine.Step(seconds);
      if (!isHidden) Log::Guard([&] { Draw(); });
    }
    engine.Quit();
    return !Abandonment::Current().IsDeclared();
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return engine.RequestQuit();
      case SDL_APP_WILLENTERBACKGROUND: return SetHidden(true);
      case SDL_APP_DIDENTERFOREGROUND: return SetHidden(false);
      case SDL_WINDOWEVENT: return Handle(event.window);
      default: return Feed(event);
    }
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); return Leave();
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: return SetHidden(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: return SetHidden(false);
    }
  }

  void MeasureScreen() { engine.screenSize = glm::max(gl.DrawableSize(), 1); }

  void SetHidden(bool hidden) {
    isHidden = hidden;
    engine.SetPaused(hidden);
    if (hidden) Leave();
  }

  /// The player has turned away, and there may never be another frame.
  void Leave() {
    engine.Get<Input>().CancelTouches();
    Log::Guard([&] { engine.FlushEvent.Raise(); });
  }

  void Feed(const SDL_Event& event) {
    Vec2Int windowSize;
    SDL_GetWindowSize(gl.Window(), &windowSize.x, &windowSize.y);
    const std::optional<WindowInput> input = TranslateInput(event, windowSize, engine.screenSize);
    const auto& intercept = engine.Get<HostHooks>().intercept;
    if (!input || (intercept && intercept(*input))) return;

    const auto feed = [&]<class Action>(const Action& action) {
      if constexpr (!std::same_as<Action, TypedText>) engine.Get<Input>().Feed(action);
    };
    std::visit(feed, *input);
  }

  void Draw() {
    painter.Paint();
    engine.Get<HostHooks>().DrawEvent.Raise(painter.GetRenderer());
    painter.GetRenderer().Present();
    gl.Swap();
  }

  std::filesystem::path dataFolder;
  FolderLock folderLock;
  GlContext gl;
  Engine engine;
  FramePainter painter;
  bool isHidden = false;
};

}  // namespace

int RunInWindow(const HostSetup& setup) {
  QuitOnSignals();
  SetHints();
  bool ranToItsEnd = false;
  Log::Guard([&] {
    try {
      ranToItsEnd = Host(setup).Run();
    } catch (const FolderHeld& refusal) {
      // A player who started the game from a menu never sees standard error, so the line is shown in a
      // box too. Without a display the box cannot open, and the line is all there is.
      Log::Error("{}", refusal.what());
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, setup.title.c_str(),
                               WrappedForBox(refusal.what()).c_str(), nullptr);
    }
  });
  SDL_Quit();
  return ranToItsEnd ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Corvane
