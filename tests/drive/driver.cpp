/*
 * Plays the game from outside by feeding touches and keys to the engine's input and stepping it
 * frame by frame. Press and TouchObject check their target anew on each round and scroll, pan or
 * wait until it can be tapped. Step is where a quit request halts the frames and where an
 * abandoned game turns into an exception, so both reach whatever gesture is under way. The
 * graphics, the steady player and the driver's own camera are created on first use.
 */
#include "tests/drive/driver.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/host/gl_context.h"
#include "engine/host/png.h"
#include "engine/render/frame_painter.h"
#include "engine/scene/abandonment.h"
#include "engine/scene/scenes.h"
#include "engine/services/local_ad_mediation.h"
#include "game/foundation/cameras/operator.h"
#include "tests/drive/players/steady_player.h"

namespace Corvane {
namespace {

// The projection is orthographic, so this sets where the camera stands and not how large things
// look.
constexpr float kCameraDistanceMetres = 150;
constexpr int kPressFrames = 3;
constexpr int kGlideFrames = 12;
constexpr int kRestFrames = 10;
constexpr int kSettleFrames = 20;
constexpr int kMostDragsToAButton = 100;
constexpr int kMostDragsToAnObject = 60;
/// Of the screen's shorter side.
constexpr float kShortestPanShare = 0.2f;
/// How far the camera may move in a frame and still count as standing.
constexpr float kStillViewMetres = 0.02f;
constexpr double kLongestSetPieceSeconds = 30;

EngineSetup EngineSetupFor(const DriverSetup& setup) {
  return {.assetFolders = setup.assetFolders,
          .dataFolder = setup.dataFolder,
          .seed = setup.seed,
          .startTime = setup.startTime,
          .screenSize = setup.size};
}

}  // namespace

// The order matters: the context is created before the painter and destroyed after it.
struct Driver::Graphics {
  GlContext context;
  FramePainter painter;
};

Driver::Driver(const DriverSetup& setup)
    : folderLock(setup.dataFolder, kGameTitle), engine(EngineSetupFor(setup)) {
  // Subscribed before prepare and StartGame run, so errors logged during the start are kept too.
  listening = Log::LineEvent().Subscribe([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  if (setup.prepare) setup.prepare(engine);
  StartGame(engine, setup.scene);
}

// Defined here, where Graphics and SteadyPlayer are complete types, as deleting them through
// unique_ptr requires.
Driver::~Driver() = default;

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !engine.IsQuitRequested(); ++i) engine.Step(kFrameSeconds);
  if (Abandonment::Current().IsDeclared()) throw std::runtime_error(errors.back());
}

void Driver::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// Checks the condition before each step and once more after the last: a limit of 3 frames means up
// to 4 checks and 3 steps. With 0 seconds it is still checked once.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (long framesLeft = std::lround(seconds / kFrameSeconds); !condition(); Step()) {
    if (framesLeft-- <= 0) return false;
  }
  return true;
}

void Driver::Tap(Vec2 position) {
  Feed(0, TouchPhase::Down, position);
  Step(kPressFrames);
  Feed(0, TouchPhase::Up, position);
  Step(kPressFrames);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Feed(0, TouchPhase::Down, from);
  for (int frame = 1; frame <= kGlideFrames; ++frame) {
    Step();
    Feed(0, TouchPhase::Move, Lerp(from, to, static_cast<float>(frame) / kGlideFrames));
  }
  // The finger rests at the end before it lifts, so the drag does not end in a flick.
  Step(kRestFrames);
  Feed(0, TouchPhase::Up, to);
  Step();
}

// Spreads or closes two fingers on a level line through the middle, and scales the start so that
// neither gets further out than a quarter of the shorter side. On 800 by 600, a factor of 3 takes
// each finger from 50 to 150 pixels off the middle, and 0.5 from 150 to 75.
void Driver::Pinch(float factor) {
  const Vec2 middle = engine.screenSize / 2.0f;
  const float widestReach = std::min(middle.x, middle.y) / 2;
  const float firstReach = widestReach / std::max(factor, 1.0f);
  const auto feedBoth = [&](TouchPhase phase, float progress) {
    const Vec2 reach(firstReach * Lerp(1.0f, factor, progress), 0);
    Feed(0, phase, middle - reach);
    Feed(1, phase, middle + reach);
    Step();
  };
  feedBoth(TouchPhase::Down, 0);
  for (int frame = 1; frame <= kGlideFrames; ++frame) {
    feedBoth(TouchPhase::Move, static_cast<float>(frame) / kGlideFrames);
  }
  feedBoth(TouchPhase::Up, 1);
}

void Driver::Press(std::string_view nameOrLabel) {
  const std::optional<ButtonTarget> target = FindButtonTarget(nameOrLabel);
  if (!target) throw std::runtime_error(fmt::format("No button \"{}\" is on show", nameOrLabel));

  for (int drags = 0; drags < kMostDragsToAButton; ++drags) {
    // Looked up again on each round, because scrolling moves the button's rectangle.
    const std::vector<ShownButton> onShow = ButtonsOnShow();
    const auto shown = std::ranges::find(onShow, target->button, &ShownButton::button);
    if (shown == onShow.end()) break;
    // A touch on a moving list only stops it.
    const bool isMoving = shown->list && shown->list->IsMoving();
    if (!isMoving && !shown->isScrolledOut) return Tap(shown->rect.Center());
    if (!isMoving) ScrollTowards(*shown);
    Step(kSettleFrames);
  }
  throw std::runtime_error(fmt::format("The button \"{}\" cannot be brought into view", nameOrLabel));
}

void Driver::TouchObject(std::string_view name) {
  std::optional<ObjectTarget> target = FindObjectTarget(name);
  for (int drags = 0; drags < kMostDragsToAnObject; ++drags) {
    if (!target || !Refresh(*target))
      throw std::runtime_error(fmt::format("No object \"{}\" can be tapped", name));

    // While the game has the camera, it may take no taps.
    if (!RunUntil([] { return !IsCameraTaken(); }, kLongestSetPieceSeconds)) break;

    // While the view is on the move, the finger would come down beside the object.
    const Vec3 viewBefore = Camera::Main()->Owner().Position();
    Step();
    if (glm::distance(viewBefore, Camera::Main()->Owner().Position()) > kStillViewMetres) {
      Step(kRestFrames);
    } else if (const std::optional<Vec2> position = FindTapPosition(*target->object)) {
      if (TapWorld(*position)) return;
    } else {
      PanTowards(Camera::Main()->WorldToScreenPoint(target->center));
    }
  }
  throw std::runtime_error(fmt::format("The object \"{}\" cannot be brought into view", name));
}

// Unlike Tap, looks again once the finger is down. If the interface lies over the spot by then,
// the touch is cancelled instead of lifted, and the false result sends TouchObject into another
// round.
bool Driver::TapWorld(Vec2 position) {
  Feed(0, TouchPhase::Down, position);
  Step(kPressFrames);
  const bool isClear = !engine.Get<Input>().IsOverUI(position);
  Feed(0, isClear ? TouchPhase::Up : TouchPhase::Cancel, position);
  Step(kPressFrames);
  return isClear;
}

// Declines when the position is less than 0.2 of the shorter side from the middle, 120 pixels on a
// side of 600. PanTowards never drags less than that and would overshoot.
bool Driver::PanTo(Vec2 position) {
  const float side = std::min(engine.screenSize.x, engine.screenSize.y);
  if (glm::distance(position, engine.screenSize / 2.0f) < side * kShortestPanShare) return false;
  PanTowards(position);
  return true;
}

SteadyPlayer& Driver::Player() {
  if (!player) player = std::make_unique<SteadyPlayer>(*this);
  return *player;
}

void Driver::PressKey(std::string key) {
  engine.Get<Input>().Feed(KeyPress{std::move(key)});
  Step();
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const ShownText& shown : TextsOnShow()) texts.push_back(shown.text->GetText());
  return texts;
}

bool Driver::IsCameraTaken() {
  const auto* director = FindInScenes<Tarnwick::Operator>();
  return director && director->IsPerformingPlan();
}

std::string Driver::SceneName() { return engine.Get<Scenes>().Active().name; }

void Driver::SetFocus(bool focused) {
  engine.SetFocus(focused);
  if (focused) return;
  // As the window does.
  engine.Get<Input>().CancelTouches();
  engine.FlushEvent.Raise();
}

void Driver::SetHasAds(bool hasAds) {
  engine.Get<LocalAdMediation>().SetHasAds(hasAds);
  Step();
}

void Driver::Resize(Vec2Int size) {
  engine.screenSize = size;
  Step();
}

// The graphics are fetched before the clock starts, so creating them is not timed; nor is writing
// the file. The stats are read last, when the picture has been painted.
Driver::ShotCost Driver::Shoot(const std::filesystem::path& pngFile) {
  const Renderer& renderer = GetGraphics().painter.GetRenderer();
  const auto start = std::chrono::steady_clock::now();
  const Bitmap picture = Picture();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  WritePng(picture, pngFile);
  return {renderer.Stats(), taken.count()};
}

Bitmap Driver::Picture() {
  FramePainter& painter = GetGraphics().painter;
  painter.Paint();
  return painter.GetRenderer().ReadPixels();
}

void Driver::Look(Vec2 groundPoint, float pixelsPerMetre) {
  if (!ownCamera) {
    const Camera* gameCamera = Camera::Main();
    if (!gameCamera) throw std::runtime_error("There is no camera");
    ownCamera = engine.Get<Scenes>().Active().CreateChild("Driver Camera");
    ownCamera->SetRotation(gameCamera->Owner().Rotation());
    ownCamera->Add<Camera>();
  }
  Camera& camera = ownCamera->Get<Camera>();
  // Half the height of the view in metres: 720 pixels at 10 per metre give 36.
  camera.orthographicSize = engine.screenSize.y / 2 / pixelsPerMetre;
  ownCamera->SetPosition(Vec3(groundPoint.x, 0, groundPoint.y) -
                         ownCamera->Forward() * kCameraDistanceMetres);
  Step();
}

void Driver::LookBack() {
  if (ownCamera) ownCamera->Destroy();
  Step();
}

// Created for the first picture, so a run without one needs no GL context.
Driver::Graphics& Driver::GetGraphics() {
  if (!graphics) graphics = std::make_unique<Graphics>();
  return *graphics;
}

void Driver::Feed(int64_t finger, TouchPhase phase, Vec2 position) {
  engine.Get<Input>().Feed(Touch{finger, phase, position});
}

// The finger moves against the offset, pulling the view towards the position. With a shorter side
// of 600 the drag is 120 to 420 pixels long, so an offset of 50 to the right becomes a drag from
// 60 right of the middle to 60 left of it.
void Driver::PanTowards(Vec2 position) {
  const Vec2 middle = engine.screenSize / 2.0f;
  const Vec2 offset = position - middle;
  // Never so short that it could pass for a tap, nor so long that it starts on the panels.
  const float side = std::min(engine.screenSize.x, engine.screenSize.y);
  const float length = std::clamp(glm::length(offset), side * kShortestPanShare, side * 0.7f);
  // An offset near zero has no usable direction, so up is taken.
  const Vec2 direction = glm::length(offset) < 1 ? Vec2(0, 1) : Normalized(offset);
  Vec2 from = middle + direction * length / 2.0f;
  if (engine.Get<Input>().IsOverUI(from)) from = middle;
  Drag(from, from - direction * length);
}

// Needs a button that belongs to a list. In a view 400 high, a button 500 above the middle gives a
// distance of -500, cut to a length of 320: the finger goes from 160 above the middle to 160
// below.
void Driver::ScrollTowards(const ShownButton& shown) {
  const Rect view = RectTransform::ScreenRectOf(shown.list->Owner());
  const int axis = shown.list->IsHorizontal() ? 0 : 1;
  const float distance = view.Center()[axis] - shown.rect.Center()[axis];
  // Never so short that it could pass for a tap, nor so long that it starts outside the list.
  const float length = std::clamp(std::abs(distance), view.Size()[axis] * 0.3f, view.Size()[axis] * 0.8f);
  Vec2 half(0);
  half[axis] = std::copysign(length, distance) / 2;
  Drag(view.Center() - half, view.Center() + half);
}

}  // namespace Corvane
