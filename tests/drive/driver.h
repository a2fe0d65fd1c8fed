#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/assets/asset_folders.h"
#include "engine/core/bitmap.h"
#include "engine/input/input.h"
#include "engine/render/render_stats.h"
#include "engine/scene/object.h"
#include "engine/storage/folder_lock.h"
#include "tests/drive/button_targets.h"
#include "tests/drive/object_targets.h"

namespace Corvane {

class SteadyPlayer;

struct DriverSetup {
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> assetFolders = ShippedAssetFolders();
  uint64_t seed = 1;
  Vec2Int size{540, 960};
  UtcTime startTime = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  std::string scene = kFirstScene;
  /// Runs on the new engine before the game starts: for a test's own types, or a service that fails.
  std::function<void(Engine&)> prepare;
};

/// Runs the real app without a window, in fixed frames and as fast as it can, and acts on it only through
/// the input that a player has. Positions are screen pixels as the engine has them, y up. What cannot be done
/// throws. Destroying the driver quits the game as closing its window does. While it lives it holds its data
/// folder, and a second driver on that folder throws `FolderHeld` before it touches anything.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct ShotCost {
    RenderStats stats;
    double milliseconds = 0;
  };

  explicit Driver(const DriverSetup& setup);
  ~Driver();

  Engine& GetEngine() { return engine; }

  // Time, on the virtual real clock. It stands still once the game has asked to quit.

  void Step(int frames = 1);
  void Run(double seconds);
  /// False when `seconds` pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  // Gestures. Each takes several frames.

  void Tap(Vec2 position);
  /// The finger rests before it lifts, so nothing is flung.
  void Drag(Vec2 from, Vec2 to);
  /// Two fingers around the middle of the screen end `factor` times as far apart as they began.
  void Pinch(float factor);
  /// Taps the button of that name, or else of that label, dragging its list to it first if need be.
  void Press(std::string_view nameOrLabel);
  /// Drags the camera until the world object of that name can be hit, then taps it.
  void TouchObject(std::string_view name);
  /// One drag that brings what is at `position`, on screen or off, towards the middle. False, with no drag,
  /// when it is near the middle already.
  bool PanTo(Vec2 position);
  void PressKey(std::string key);

  /// The built-in player, who remembers what it was about from one call to the next.
  SteadyPlayer& Player();

  // What is on show.

  std::vector<ButtonTarget> Buttons() const { return ButtonTargets(); }
  bool HasButton(std::string_view nameOrLabel) const { return FindButtonTarget(nameOrLabel).has_value(); }
  std::vector<ObjectTarget> Objects() const { return ObjectTargets(); }
  std::vector<std::string> Texts() const;
  /// Whether the tutorial or a set piece is moving or holding the view.
  static bool IsCameraTaken();
  std::string SceneName();
  /// Every error line logged since the start.
  const std::vector<std::string>& Errors() const { return errors; }

  // The world around the game.

  void SetFocus(bool focused);
  void SetHasAds(bool hasAds);
  void Resize(Vec2Int size);

  // Pictures. Only `Shoot` and `Picture` need GL.

  ShotCost Shoot(const std::filesystem::path& pngFile);
  Bitmap Picture();
  /// Shows that point of the ground in mid-screen through a camera of the driver's own, until `LookBack`.
  void Look(Vec2 groundPoint, float pixelsPerMetre);
  void LookBack();

 private:
  struct Graphics;

  Graphics& GetGraphics();
  void Feed(int64_t finger, TouchPhase phase, Vec2 position);
  /// False, with the touch broken off, when a card slides in under the finger.
  bool TapWorld(Vec2 position);
  void ScrollTowards(const ShownButton& shown);
  void PanTowards(Vec2 position);

  FolderLock folderLock;
  std::vector<std::string> errors;
  Connection listening;
  Engine engine;
  std::unique_ptr<Graphics> graphics;
  std::unique_ptr<SteadyPlayer> player;
  Ref<Object> ownCamera;
};

}  // namespace Corvane
