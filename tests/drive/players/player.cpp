/*
 * Holds the turn loop and the shared moves of a player that reads the game's state and acts
 * through the driver. `PlayUntil` checks the goal, dismisses what covers the view or else hands
 * the state to `TakeTurn`, then lets up to a second pass. From turn to turn it remembers when each
 * thing may be tried again and where the stall lies from other things. A runtime error ends only
 * the turn it happened in, and is kept as a mishap unless an interruption explains it.
 */
#include "tests/drive/players/player.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "tests/drive/driver.h"

namespace Corvane {
namespace {

constexpr double kTurnSeconds = 1;
constexpr double kRetrySeconds = 45;
constexpr int kMostDragsToTheStall = 20;

constexpr std::string_view kMountType = "TamedParasaurolophus";
constexpr std::string_view kDismissals[] = {"Accept", "Skip", "Continue", "Claim"};

std::string Letters(std::string_view text) {
  std::string letters;
  // `std::isalpha` is undefined for negative values, hence the unsigned char. "Speed-Up 2" becomes
  // "speedup".
  for (const unsigned char letter : text) {
    if (std::isalpha(letter)) letters += static_cast<char>(std::tolower(letter));
  }
  return letters;
}

}  // namespace

void APlayer::Play(double seconds) {
  PlayUntil([](const GameState& state) { return state.ended; }, seconds);
}

bool APlayer::PlayUntil(const std::function<bool(const GameState&)>& goal, double seconds) {
  const double endSeconds = Time::RealNow() + seconds;
  while (!driver.GetEngine().IsQuitRequested()) {
    const std::optional<GameState> state = ReadGameState();
    // The goal is tested before the clock, so one reached during the last run still counts. False
    // means that time ran out or the game asked to quit.
    if (state && goal(*state)) return true;
    if (endSeconds - Time::RealNow() < Driver::kFrameSeconds) break;
    try {
      // A dismissal uses up the turn, as the state was read before it. Outside the game scene
      // there is no state, so only the view is cleared.
      if (!ClearTheView() && state && !state->comic) TakeTurn(*state);
    } catch (const std::runtime_error& mishap) {
      NoteMishap(mishap.what());
    }
    driver.Run(std::min(kTurnSeconds, endSeconds - Time::RealNow()));
  }
  return false;
}

bool APlayer::ClearTheView() {
  const std::vector<ButtonTarget> buttons = driver.Buttons();
  const auto dismissal = std::ranges::find_if(buttons, [](const ButtonTarget& button) {
    // The suffix takes in "AdClose" as well as "Close"; the other names must match exactly.
    return button.enabled && (button.name.ends_with("Close") || std::ranges::count(kDismissals, button.name));
  });
  if (dismissal != buttons.end()) driver.Press(dismissal->name);
  return dismissal != buttons.end();
}

void APlayer::NoteMishap(std::string mishap) {
  // An ad, a camera that is taken or a skippable scene can break off any gesture, so a failure
  // under one of them is not recorded.
  const bool wasCutShort = driver.HasButton("AdClose") || Driver::IsCameraTaken() || driver.HasButton("Skip");
  if (!wasCutShort) mishaps.push_back(std::move(mishap));
}

bool APlayer::IsDue(const std::string& what) const {
  const auto due = dueSeconds.find(what);
  // What was never put off is due. This counts `Time::Now`, not the real clock that limits
  // `PlayUntil`.
  return due == dueSeconds.end() || due->second <= Time::Now();
}

void APlayer::PutOff(const std::string& what, double seconds) { dueSeconds[what] = Time::Now() + seconds; }

// True says that the button was pressed, not that the press achieved anything. The short run gives
// the game time to respond.
bool APlayer::PressIfEnabled(std::string_view button) {
  const std::optional<ButtonTarget> target = FindButtonTarget(button);
  if (!target || !target->enabled) return false;
  driver.Press(target->name);
  driver.Run(kGlanceSeconds);
  return true;
}

bool APlayer::Spend(std::string_view window, const Chooser& choose) {
  if (!PressIfEnabled(window)) return false;
  Names affordable;
  for (const ButtonTarget& row : Rows()) {
    if (row.enabled) affordable.push_back(row.name);
  }
  // `choose` is called only with at least one name, and may return an empty string to buy nothing.
  // The window is closed either way.
  const std::string choice = affordable.empty() ? "" : choose(affordable);
  const bool hasSpent = !choice.empty() && PressIfEnabled(choice);
  CloseWindow();
  return hasSpent;
}

std::vector<ButtonTarget> APlayer::Rows() const {
  std::vector<ButtonTarget> rows = driver.Buttons();
  std::erase_if(rows, [](const ButtonTarget& button) { return !button.list; });
  return rows;
}

void APlayer::CloseWindow() { PressIfEnabled("Close"); }

std::vector<ObjectTarget> APlayer::ReadyThings() const {
  std::vector<ObjectTarget> things = driver.Objects();
  std::erase_if(things, [this](const ObjectTarget& thing) {
    // The mount is left to `TendExpedition`, and things put off by an earlier order wait until
    // they are due.
    return thing.outline != Tarnwick::OutlineColor::White || thing.type == kMountType || !IsDue(thing.name);
  });
  return things;
}

bool APlayer::Order(const ObjectTarget& thing) {
  // Put off before the tap, so that a thing whose touch throws also waits instead of being tried
  // again every turn.
  PutOff(thing.name, kRetrySeconds);
  driver.TouchObject(thing.name);
  driver.Run(kGlanceSeconds);
  if (PressIfEnabled("Interact")) return true;
  NoteMishap(fmt::format("A tap on \"{}\" brought up no card", thing.name));
  return false;
}

void APlayer::TendExpedition() {
  const std::vector<ObjectTarget> things = driver.Objects();
  const auto mount = std::ranges::find(things, kMountType, &ObjectTarget::type);
  if (mount == things.end()) {
    LookAtStall(things);
    if (PressIfEnabled("ExpeditionReady")) ClaimHaul();
    return;
  }

  for (const ObjectTarget& thing : things) {
    // Remembers the way from each thing to the mount in pixels, for when the mount is gone. From a
    // thing at (100, 200) to a mount at (400, 250) it is (300, 50). The airplane moves, so it is
    // no landmark.
    if (thing.type != "Airplane") waysToStall[thing.name] = ScreenPosition(*mount) - ScreenPosition(thing);
  }
  driver.TouchObject(mount->name);
  driver.Run(kGlanceSeconds);
  if (!PressIfEnabled("Send")) CloseWindow();
}

void APlayer::LookAtStall(const std::vector<ObjectTarget>& things) {
  const auto landmark = std::ranges::find_if(things, [this](const ObjectTarget& thing) {
    return thing.outline != Tarnwick::OutlineColor::YellowBlinking && waysToStall.contains(thing.name);
  });
  if (landmark == things.end()) return;
  for (int drags = 0; drags < kMostDragsToTheStall && !driver.HasButton("ExpeditionReady"); ++drags) {
    // The landmark's position is taken again after each drag, and the remembered way is added to
    // it. When `PanTo` finds that spot near the middle, more drags would not help.
    if (!driver.PanTo(ScreenPosition(*landmark) + waysToStall.at(landmark->name))) return;
  }
}

void APlayer::TakeFreeBooster(const GameState& state) {
  // With no node running the text is empty and mentions nothing, so no booster is pressed.
  const std::string node = state.tutorialNode.value_or("");
  if (Mentions(node, "speed up")) PressIfEnabled("SpeedUp");
  if (Mentions(node, "reinforcement") || Mentions(node, "invite")) PressIfEnabled("Invite");
}

Vec2 APlayer::ScreenPosition(const ObjectTarget& thing) {
  return Camera::Main()->WorldToScreenPoint(thing.center);
}

// Case, spaces, digits and punctuation do not count: "speed up" is found in "SpeedUp_1". `words`
// needs at least one letter, as an empty search text is found everywhere.
bool APlayer::Mentions(std::string_view text, std::string_view words) {
  return Letters(text).find(Letters(words)) != std::string::npos;
}

}  // namespace Corvane
