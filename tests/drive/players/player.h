#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tests/drive/button_targets.h"
#include "tests/drive/game_state.h"
#include "tests/drive/object_targets.h"

namespace Corvane {

class Driver;

/// Plays the game as a person would. It knows only what the driver's `targets`, `texts` and `state` show,
/// acts only by gestures, and can take up any game at any moment.
///
/// This is what all temperaments share: the moves, and getting comics, ads and windows out of the way.
class APlayer {
 public:
  explicit APlayer(Driver& driver) : driver(driver) {}
  virtual ~APlayer() = default;

  /// Plays for `seconds` of the real clock, or to the ending. The last move is finished, so it may run over.
  void Play(double seconds);
  /// False when `seconds` pass first.
  bool PlayUntil(const std::function<bool(const GameState&)>& goal, double seconds);

  /// The moves that came to nothing, each with its reason, except those that an ad break, a comic or a move
  /// of the camera cut short. All are tried again later.
  const std::vector<std::string>& Mishaps() const { return mishaps; }

 protected:
  /// For a window or a card to come up.
  static constexpr double kGlanceSeconds = 0.4;

  using Names = std::vector<std::string>;
  /// Picks from the rows that can be paid for, which are never none; an empty name leaves them all.
  using Chooser = std::function<std::string(const Names& affordable)>;

  /// Called again and again while the city is in plain view, and must leave it so.
  virtual void TakeTurn(const GameState& state) = 0;

  /// Whether `what` has not been put off.
  bool IsDue(const std::string& what) const;
  void PutOff(const std::string& what, double seconds);

  /// False when no such button is on show and enabled.
  bool PressIfEnabled(std::string_view button);
  /// Opens the window of a button of the main panel, and presses the row that `choose` picks, if any.
  bool Spend(std::string_view window, const Chooser& choose);
  /// Of the open window, paid for or not.
  std::vector<ButtonTarget> Rows() const;
  void CloseWindow();

  /// The things in the city that are outlined as ready, and have not been put off.
  std::vector<ObjectTarget> ReadyThings() const;
  /// Taps it, and accepts its card. One that will not have that is put off.
  bool Order(const ObjectTarget& thing);
  /// Sends the expedition if it waits, or claims its haul if it is back.
  void TendExpedition();
  /// With the returned expedition's window open.
  virtual void ClaimHaul() { ClearTheView(); }
  /// A booster is free while the tutorial asks for it.
  void TakeFreeBooster(const GameState& state);

  static Vec2 ScreenPosition(const ObjectTarget& thing);
  /// Whether `text` holds `words`, whatever the case and the punctuation of either.
  static bool Mentions(std::string_view text, std::string_view words);

  Driver& driver;

 private:
  /// False when the city is in plain view already.
  bool ClearTheView();
  void NoteMishap(std::string mishap);
  void LookAtStall(const std::vector<ObjectTarget>& things);

  std::map<std::string, double, std::less<>> dueSeconds;
  /// The way across the screen from each thing in the city to the dino stall, which is not itself a target.
  std::map<std::string, Vec2> waysToStall;
  std::vector<std::string> mishaps;
};

}  // namespace Corvane
