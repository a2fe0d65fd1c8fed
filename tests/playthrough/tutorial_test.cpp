/*
 * Plays until both the tutorial and the game have ended, and measures how long the player was left
 * without a card. `Play` passes the states it is shown to `Watch`, which adds up the times, and
 * `ExpectLedToTheEnd` judges the totals. These totals run on through all sittings of a test.
 */
#include <iostream>

#include "engine/scene/scenes.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "tests/drive/players/steady_player.h"
#include "tests/drive/players/wayward_player.h"
#include "tests/playthrough/obedient_player.h"
#include "tests/playthrough/whole_game_test.h"

// The sanitizers would take the best part of an hour over each of these.
#ifndef TARNWICK_DEBUG_TOOLS

namespace Corvane::Tarnwick {
namespace {

class WholeTutorial : public WholeGameTest {
 protected:
  void Start(uint64_t seed, Vec2Int size = {540, 960}) {
    Launch(seed, size);
    // Only the last look is forgotten, so no stretch is measured across two launches. The totals
    // stay.
    lastLookSeconds.reset();
  }

  /// False when `seconds` pass before the tutorial and the game have both ended.
  bool Play(APlayer& player, double seconds) {
    return player.PlayUntil(
        [this](const GameState& state) {
          // The condition doubles as the observer, so it must watch before it answers.
          Watch(state);
          return state.tutorialFinished && state.ended;
        },
        seconds);
  }

  void ExpectLedToTheEnd(bool hasEnded) {
    std::cout << fmt::format("Led for {:.0f} minutes, {:.1f}% of them without a card\n", ledSeconds / kMinute,
                             100 * blankSeconds / ledSeconds);
    EXPECT_TRUE(hasEnded) << "Stuck at " << node;
    // Of 100 minutes led, fewer than 3 may be blank.
    EXPECT_LT(blankSeconds, 0.03 * ledSeconds);
    EXPECT_LT(longestBlankSeconds, 20);
  }

 private:
  void Watch(const GameState& state) {
    if (!state.tutorialNode) return;
    node = *state.tutorialNode;
    // The first look of a sitting adds 0 seconds.
    const double seconds = Time::Now() - lastLookSeconds.value_or(Time::Now());
    lastLookSeconds = Time::Now();
    ledSeconds += seconds;
    if (FindInScenes<TutorialPopup>()->IsShowing()) {
      blankForSeconds = 0;
    } else {
      blankSeconds += seconds;
      // The current spell grows inside the comparison. With looks 5 seconds apart, blank, blank,
      // shown, blank gives 15 seconds in all and a longest spell of 10.
      longestBlankSeconds = std::max(longestBlankSeconds, blankForSeconds += seconds);
    }
  }

  std::string node;
  std::optional<double> lastLookSeconds;
  double ledSeconds = 0;
  double blankSeconds = 0;
  // Only a visible card ends the spell, so one may carry over from one sitting to the next.
  double blankForSeconds = 0;
  double longestBlankSeconds = 0;
};

TEST_F(WholeTutorial, TheCardAndTheHandAloneLeadToTheEnding) {
  Start(1);
  ObedientPlayer player(*game);
  ExpectLedToTheEnd(Play(player, 180 * kMinute));
}

TEST_F(WholeTutorial, TheHandCanBeFollowedInAWideWindowToo) {
  Start(2, {1280, 720});
  ObedientPlayer player(*game);
  ExpectLedToTheEnd(Play(player, 180 * kMinute));
}

class InterruptedTutorial : public WholeTutorial, public testing::WithParamInterface<int> {
 protected:
  /// Quits every few minutes, whatever is going on, and has a new player take up the save.
  void PlayInSittings(const std::function<std::unique_ptr<APlayer>(uint64_t seed)>& makePlayer) {
    Rng rng(GetParam());
    bool hasEnded = false;
    for (int sitting = 0; sitting < 60 && !hasEnded; ++sitting) {
      // Parameter 2 at sitting 5 gives seed 205. With at most 60 sittings, no two parameters share
      // a seed.
      const uint64_t seed = 100 * GetParam() + sitting;
      Start(seed);
      // The player is a temporary and is gone before the next `Start` replaces its game.
      hasEnded = Play(*makePlayer(seed), rng.Range(1.0f, 9.0f) * kMinute);
    }
    ExpectLedToTheEnd(hasEnded);
  }
};

TEST_P(InterruptedTutorial, IsFinishedByASteadyPlayer) {
  // `*game` is read when the maker is called, after `Start`, and not when the lambda is made.
  PlayInSittings([this](uint64_t) { return std::make_unique<SteadyPlayer>(*game); });
}

TEST_P(InterruptedTutorial, IsFinishedByAWaywardPlayer) {
  PlayInSittings([this](uint64_t seed) { return std::make_unique<WaywardPlayer>(*game, seed); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, InterruptedTutorial, SeedRange(1), testing::PrintToStringParamName());

}  // namespace
}  // namespace Corvane::Tarnwick

#endif
