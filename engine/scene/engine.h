#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/rng.h"

namespace Corvane {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// All that the simulation takes from outside. The same setup and the same inputs give the same game.
struct EngineSetup {
  /// Searched in order; the first that holds a file wins.
  std::vector<std::filesystem::path> assetFolders;
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  UtcTime startTime;
  Vec2 screenSize{540, 960};
};

/// The steps of a frame, in order.
enum class Phase {
  Loading,  ///< Scene changes and finished worker tasks.
  Input,
  Start,
  Update,
  Routines,
  Tweens,
  Animators,
  Agents,
  Cameras,
  LateUpdate,
  Layout,
  Destruction,
  EndOfFrame,
};

struct Clock {
  /// A long stall counts as one frame of at most this much game time.
  static constexpr float kLongestFrameSeconds = 0.1f;

  int64_t frame = 0;
  double gameSeconds = 0;
  double realSeconds = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float timeScale = 1;
};

/// The simulation: its clock, its random numbers, its systems and the frame that steps them. It needs no
/// window. One engine exists at a time, and everything in it belongs to the thread that made it.
class Engine {
 public:
  explicit Engine(EngineSetup setup);
  /// Quits, if that has not happened yet, then destroys the scenes and last the systems.
  ~Engine();

  static Engine& Current();

  /// The engine's one instance of `System`, constructed from the engine on first use.
  template <class System>
  System& Get() {
    static const size_t slot = NextSlot();
    if (slot >= systems.size() || !systems[slot]) Adopt(slot, std::make_shared<System>(*this));
    return *static_cast<System*>(systems[slot]);
  }

  /// Runs one frame that took `realSeconds`.
  void Step(float realSeconds);

  /// Has `step` run in that phase of every frame. An exception from it is logged and the frame goes on.
  Connection During(Phase phase, std::function<void()> step);

  void SetFocus(bool focused);
  void SetPaused(bool paused);
  bool HasFocus() const { return hasFocus; }

  /// Asks whoever runs the frames to `Quit` after this one.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// Tells every component, disables them all and waits for pending writes. Destroys nothing.
  void Quit();

  const EngineSetup& Setup() const { return setup; }

  Clock clock;
  Rng rng;
  Vec2 screenSize;
  int targetFrameRate = 30;
  /// Whether frames go on while the app has no focus.
  bool runInBackground = false;

  /// Raised before a frame is drawn, for work that only the picture needs.
  Event<> BeforeDrawEvent;
  /// The last step of quitting: whatever has writes pending finishes them.
  Event<> FlushEvent;

 private:
  static size_t NextSlot();
  void Adopt(size_t slot, std::shared_ptr<void> system);

  EngineSetup setup;
  std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> phases;
  std::vector<void*> systems;
  std::vector<std::shared_ptr<void>> systemsByAge;
  bool hasFocus = true;
  bool isPaused = false;
  bool quitRequested = false;
  bool hasQuit = false;
};

namespace Time {

/// Game seconds since the start: they follow the time scale.
inline double Now() { return Engine::Current().clock.gameSeconds; }
inline float Delta() { return Engine::Current().clock.gameDelta; }
inline double RealNow() { return Engine::Current().clock.realSeconds; }
inline float RealDelta() { return Engine::Current().clock.realDelta; }
inline int64_t Frame() { return Engine::Current().clock.frame; }
inline float Scale() { return Engine::Current().clock.timeScale; }
/// Takes effect from the next frame.
inline void SetScale(float scale) { Engine::Current().clock.timeScale = scale; }
UtcTime UtcNow();

}  // namespace Time

/// The one generator of the simulation. What only decorates the picture keeps an `Rng` of its own.
inline Rng& Random() { return Engine::Current().rng; }

}  // namespace Corvane
