/*
 * Plays the game at random for a given time. `Play` draws one weighted move after another, each a
 * member function that acts through the driver or feeds events straight to the input, and lets a
 * few frames pass in between. All chance comes from the one `rng`, so adding, dropping or
 * reordering a draw changes every choice after it. Stray fingers and lost focus can outlast the
 * move that caused them, and `Play` undoes both at its end.
 */
#include "tests/drive/players/fumbler.h"

#include "engine/camera/camera.h"
#include "engine/scene/scenes.h"
#include "engine/services/local_ad_mediation.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/base.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "tests/drive/driver.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

constexpr Vec2Int kScreens[] = {{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}};
/// Above those that the driver's gestures use.
constexpr int kFirstStrayFinger = 2;
constexpr int kMostDrags = 8;
constexpr double kGlanceSeconds = 0.5;
constexpr double kAdSeconds = 6;

// The choices must not be empty, and the result refers into them. The upper end of `Range` is left
// out: four choices give an index from 0 to 3.
template <class Choices>
const auto& AnyOf(const Choices& choices, Rng& rng) {
  return choices[rng.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace

int Fumbler::Play(double seconds) {
  struct Move {
    void (Fumbler::*make)();
    int percent;
  };
  // The percentages must add up to 100, or a high roll would walk off the end of the table.
  static constexpr Move kMoves[] = {
      {&Fumbler::TapAnywhere, 13}, {&Fumbler::ChaseOffer, 2}, {&Fumbler::TapButton, 24},
      {&Fumbler::MashButtons, 9},  {&Fumbler::TapThing, 4},   {&Fumbler::WatchAd, 3},
      {&Fumbler::Drag, 10},        {&Fumbler::Pinch, 4},      {&Fumbler::TurnWheel, 2},
      {&Fumbler::StrayFinger, 8},  {&Fumbler::Wait, 12},      {&Fumbler::Stall, 1},
      {&Fumbler::ChangeFocus, 3},  {&Fumbler::Suspend, 1},    {&Fumbler::ChangeAds, 3},
      {&Fumbler::Resize, 1}};

  int moves = 0;
  for (const double endSeconds = Time::RealNow() + seconds; Time::RealNow() < endSeconds; ++moves) {
    const Move* move = kMoves;
    // Each move that is passed over takes its share off the roll. A roll of 14 loses 13 for
    // `TapAnywhere`, and the 1 left is below 2, so `ChaseOffer` is made.
    for (int roll = rng.Range(0, 100); roll >= move->percent; ++move) roll -= move->percent;
    std::invoke(move->make, this);
    // Zero frames is a possible draw, so two moves can fall into the same frame.
    driver.Step(rng.Range(0, 12));
  }
  driver.SetFocus(true);
  // Covers both fingers that `StrayFinger` can use, whether they are down or not. The frame after
  // it lets the game see them lift.
  for (const int finger : {kFirstStrayFinger, kFirstStrayFinger + 1})
    Feed(finger, TouchPhase::Up, Anywhere());
  driver.Step();
  return moves;
}

void Fumbler::TapAnywhere() { driver.Tap(Anywhere()); }

void Fumbler::TapButton() { driver.Tap(AnyButton()); }

// Two fingers, each on a button and perhaps on the same, with no frame or very few between their taps.
void Fumbler::MashButtons() {
  const Vec2 first = AnyButton();
  const Vec2 second = Fancies(0.5f) ? first : AnyButton();
  for (int taps = rng.Range(1, 4); taps > 0; --taps) {
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
      Feed(0, phase, first);
      Feed(1, phase, second);
      driver.Step(rng.Range(0, 3));
    }
  }
}

void Fumbler::TapThing() {
  // `FindTapPosition` projects through the main camera, so without one there is nothing to look
  // for.
  if (!Camera::Main()) return;
  std::vector<Vec2> positions;
  for (const ObjectTarget& thing : driver.Objects()) {
    if (const std::optional<Vec2> position = FindTapPosition(*thing.object)) positions.push_back(*position);
  }
  if (!positions.empty()) driver.Tap(AnyOf(positions, rng));
}

// Chance alone would hardly ever buy an airdrop or double a haul.
void Fumbler::ChaseOffer() {
  const Base* base = FindInScenes<Base>();
  if (!base) return;
  // An open window could cover the world and take the taps meant for it.
  TapIfShown("Close");
  const Expedition& expedition = base->GetExpedition();
  // One errand per call: a waiting haul comes before the airplane, and the airplane before sending
  // out a new expedition.
  if (expedition.State() == Expedition::EState::WaitClaim) {
    PanTo(expedition.StoragePosition());
    TapIfShown("ExpeditionReady");
  } else if (const Airplane* airplane = FindInScenes<Airplane>(); airplane->InFlight()) {
    Chase(airplane->Owner());
  } else if (expedition.State() == Expedition::EState::Available) {
    Chase(expedition.Dino().Owner());
  }
  // All three are tried whichever errand was run, since a button that is not shown is passed over.
  for (const char* offer : {"TakeAirdrop", "Double", "Send"}) TapIfShown(offer);
  WatchAd();
}

void Fumbler::Chase(const Object& thing) {
  PanTo(thing.Position());
  if (const std::optional<Vec2> position = FindTapPosition(thing)) driver.Tap(*position);
  driver.Run(kGlanceSeconds);
}

void Fumbler::PanTo(Vec3 point) {
  // The point is projected anew for each drag because the last one moved the camera. It stops when
  // the driver finds it near the middle, or after eight drags.
  for (int drags = 0; drags < kMostDrags && driver.PanTo(Camera::Main()->WorldToScreenPoint(point));) ++drags;
}

void Fumbler::TapIfShown(std::string_view button) {
  // Whether the button is enabled is not asked, so a disabled one gets its tap too.
  const std::optional<ButtonTarget> target = FindButtonTarget(button);
  if (!target) return;
  driver.Tap(target->rect.Center());
  driver.Run(kGlanceSeconds);
}

void Fumbler::WatchAd() {
  // Only waits while the ad is up; the button itself is not tapped here.
  if (driver.HasButton("AdClose")) driver.Run(kAdSeconds);
}

void Fumbler::Drag() {
  const Vec2 from = Anywhere(), to = Anywhere();
  // Half the drags are the driver's, which rest before lifting. The others jump to the end within
  // a frame and lift while moving, as a fling does.
  if (Fancies(0.5f)) return driver.Drag(from, to);
  Feed(0, TouchPhase::Down, from);
  driver.Step();
  Feed(0, TouchPhase::Move, to);
  driver.Step();
  Feed(0, TouchPhase::Up, to);
}

// The exponent makes spreading and squeezing equally likely: the factor runs from 1/8 to 8, and 0
// gives 1.
void Fumbler::Pinch() { driver.Pinch(std::exp2(rng.Range(-3.0f, 3.0f))); }

void Fumbler::TurnWheel() { Input::Current().Feed(WheelTurn{Anywhere(), rng.Range(-5.0f, 5.0f)}); }

void Fumbler::StrayFinger() {
  constexpr TouchPhase kPhases[] = {TouchPhase::Down, TouchPhase::Move, TouchPhase::Up, TouchPhase::Up,
                                    TouchPhase::Cancel};
  const int finger = kFirstStrayFinger + rng.Range(0, 2);
  // The phase ignores what the finger did before, so a move or a lift may come from a finger that
  // is not down.
  const TouchPhase phase = AnyOf(kPhases, rng);
  Feed(finger, phase, Anywhere());
}

void Fumbler::Wait() { driver.Run(rng.Range(0.0f, 2.0f)); }

// Bypasses the driver's fixed frames: one single engine step of up to 3 seconds, as long as 180
// ordinary frames.
void Fumbler::Stall() { driver.GetEngine().Step(rng.Range(0.05f, 3.0f)); }

void Fumbler::ChangeFocus() { driver.SetFocus(!driver.GetEngine().HasFocus()); }

void Fumbler::Suspend() {
  driver.GetEngine().SetPaused(true);
  // Touches are cancelled while the engine is paused, so no finger stays down across the break.
  Input::Current().CancelTouches();
  driver.GetEngine().SetPaused(false);
}

void Fumbler::ChangeAds() {
  driver.GetEngine().Get<LocalAdMediation>().failsToDisplay = Fancies(0.25f);
  driver.SetHasAds(Fancies(0.75f));
}

void Fumbler::Resize() { driver.Resize(AnyOf(kScreens, rng)); }

// Braces fix the order of the draws, x before y, which keeps a seed's run the same everywhere.
Vec2 Fumbler::Anywhere() { return driver.GetEngine().screenSize * Vec2{rng.Value(), rng.Value()}; }

Vec2 Fumbler::AnyButton() {
  std::vector<ShownButton> buttons = ButtonsOnShow();
  // The centre of a button scrolled out of its list is not where a finger could hit it. With no
  // button left, any place will do.
  std::erase_if(buttons, std::mem_fn(&ShownButton::isScrolledOut));
  return buttons.empty() ? Anywhere() : AnyOf(buttons, rng).rect.Center();
}

void Fumbler::Feed(int64_t finger, TouchPhase phase, Vec2 position) {
  Input::Current().Feed(Touch{finger, phase, position});
}

}  // namespace Corvane
