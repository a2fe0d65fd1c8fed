/*
 * Plays the game with several kinds of simulated player and judges each run by what two watchers
 * recorded. `Start` launches the game on the fixture's data and attaches the chronicle and the
 * gaits watcher; a player then runs until a condition or a time limit, and `ExpectNoTrouble` reads
 * the records. Launching again without `Erase` resumes the save, which the first test uses to
 * compare the state before and after quitting. The runs to the ending are built only without
 * TARNWICK_DEBUG_TOOLS.
 */
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "engine/services/local_ad_mediation.h"
#include "engine/services/local_analytics.h"
#include "game/base/base.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/objects/world_object.h"
#include "tests/drive/players/steady_player.h"
#include "tests/drive/players/wayward_player.h"
#include "tests/playthrough/chronicle.h"
#include "tests/playthrough/gaits.h"
#include "tests/playthrough/spending_player.h"
#include "tests/playthrough/whole_game_test.h"

namespace Corvane::Tarnwick {
namespace {

using namespace testing;

// Dereferences the base without a check, so the game scene must be running.
Container& Services() { return *FindInScenes<Base>()->Owner().NearestContainer(); }

int RunningLevel() {
  Container& services = Services();
  return services.Resolve<PawnStatsService>().LevelIndex(services.Resolve<PawnsStatsSettings>().moveStat);
}

/// In the city and not yet opened, whether or not a pawn is on the way.
std::vector<std::string> ThingsLeft() {
  std::vector<std::string> names;
  for (const AWorldObject* thing : FindAllInScenes<AWorldObject>()) {
    const OutlineColor outline = thing->GetColor();
    if (outline != OutlineColor::None && outline != OutlineColor::Yellow)
      names.push_back(thing->Owner().name);
  }
  return names;
}

// The watcher pointers refer to the running game. Read what is needed from them before the next
// `Start` or `Erase`, both of which quit it.
class Playthrough : public WholeGameTest {
 protected:
  /// The names of the events in the analytics files, the oldest first.
  std::vector<std::string> AnalyticsEvents() {
    // Raised before the files are opened, so that they are read after the flush.
    game->GetEngine().FlushEvent.Raise();
    const std::string file = data.Path() / LocalEventAnalytics::kFileName;
    std::vector<std::string> names;
    // The ".old" file goes first to keep the events in order. If either file is missing, it merely
    // yields no lines.
    for (const std::string& path : {file + ".old", file}) {
      std::ifstream lines(path);
      for (std::string line; std::getline(lines, line);)
        names.push_back(nlohmann::json::parse(line)["event"]);
    }
    return names;
  }

  void Start(uint64_t seed, Vec2Int size = {540, 960}) {
    Launch(seed, size);
    // Any state will do: this waits, for up to a minute, until there is a state to read. The
    // watchers come after it because `Gaits::Begin` needs the base to exist.
    ASSERT_TRUE(game->Player().PlayUntil([](const GameState&) { return true; }, kMinute));
    chronicle = &Chronicle::Begin();
    gaits = &Gaits::Begin();
  }

  // Takes the player as an argument because some tests play with their own instead of the one in
  // `game`. Mishaps are counted for that player alone.
  void ExpectNoTrouble(const APlayer& player) {
    std::cout << chronicle->Report() << gaits->Report();
    for (const std::string& mishap : player.Mishaps()) std::cout << "Mishap: " << mishap << '\n';
    EXPECT_THAT(chronicle->stuckPawns, IsEmpty());
    EXPECT_THAT(gaits->faults, IsEmpty());
    // As a rule there are none. A thing that cannot be tapped is tried again and again.
    EXPECT_LE(player.Mishaps().size(), 2);
  }

  const Chronicle* chronicle = nullptr;
  const Gaits* gaits = nullptr;
};

TEST_F(Playthrough, TheFirstTwoZonesArePlayedThroughAndFoundAgainAfterQuitting) {
  Start(1);
  // Three open zones mean that the first two are done. Both conditions must hold at the same look.
  const auto isThrough = [](const GameState& state) { return state.zonesOpen == 3 && RunningLevel() > 0; };
  ASSERT_TRUE(game->Player().PlayUntil(isThrough, 30 * kMinute));
  ExpectNoTrouble(game->Player());

  // Everything to be compared is copied here, because the second `Start` ends this game.
  const GameState before = ReadGameState().value();
  const std::vector<std::string> leftBefore = ThingsLeft();
  const int levelBefore = RunningLevel();
  EXPECT_GT(before.pawns, 1);
  EXPECT_THAT(before.crafted,
              AllOf(Contains(Key("Tent")), Contains(Key("Chainsaw")), Contains(Key("Grinder"))));
  // Each name left is checked against the list, so this also holds when nothing is left.
  EXPECT_THAT(leftBefore,
              Each(Not(AnyOf("Dead Wood 1", "Grocery", "Grocery Shelf", "Car Key", "Timber Truck"))));
  EXPECT_THAT(chronicle->toolsCarried, IsSupersetOf({"Chainsaw", "Grinder"}));
  EXPECT_THAT(chronicle->filled, Contains("Wood"));
  EXPECT_THAT(chronicle->mostStored, Contains(Pair("Food", Gt(0)))) << "Only shelves have food so early";
  const std::vector<std::string> events = AnalyticsEvents();
  EXPECT_THAT(events, IsSupersetOf({"Comic_Opening_Started", "Comic_Opening_Finished", "Tutorial_First_Wood",
                                    "Tutorial_Player_Tapped_Quest_Window", "Tent1_Zone_0", "Grinder1_Zone_1",
                                    "Zone_2_Unlocked", "Zone_3_Unlocked"}));
  EXPECT_THAT(events, Contains(MatchesRegex("Move[0-9]+_Zone_1")));

  // The same data folder with another seed and window shape: what matches below must come from the
  // save, not from replaying the same game.
  Start(2, {1280, 720});
  const GameState after = ReadGameState().value();
  EXPECT_EQ(after.storages, before.storages);
  EXPECT_EQ(after.crafted, before.crafted);
  EXPECT_EQ(after.craft, before.craft);
  EXPECT_EQ(after.pawns, before.pawns);
  EXPECT_EQ(after.zonesOpen, before.zonesOpen);
  // The lists are compared in order, so the things must also be found in the same sequence as
  // before.
  EXPECT_EQ(ThingsLeft(), leftBefore);
  EXPECT_EQ(RunningLevel(), levelBefore);

  EXPECT_TRUE(game->Player().PlayUntil(
      [&](const GameState& state) { return state.crafted != before.crafted; }, 10 * kMinute))
      << "The game goes on, in a wide window too";
  ExpectNoTrouble(game->Player());
}

// The sanitizers would take the best part of an hour over these.
#ifndef TARNWICK_DEBUG_TOOLS

bool HasEnded(const GameState& state) { return state.ended; }

TEST_F(Playthrough, ASteadyPlayerReachesTheEndingInAnEveningAndIsNeverLeftWaiting) {
  Start(1);
  EXPECT_TRUE(game->Player().PlayUntil(HasEnded, 130 * kMinute));
  ExpectNoTrouble(game->Player());

  // The play limit above is wider than this range, so a game that ends after 125 minutes still
  // reaches its ending but fails here, with its time in the message.
  EXPECT_THAT(Time::Now() / kMinute, AllOf(Ge(60), Le(120)));
  EXPECT_LT(chronicle->firstCraftSeconds, 2 * kMinute);
  EXPECT_LT(chronicle->nothingToDo.seconds, 2 * kMinute);
  EXPECT_EQ(chronicle->adsShown, 0);
  EXPECT_EQ(chronicle->purchases, 0);

  // All that the dinosaurs, the farm and the tower bring has been done on the way.
  GameState end = ReadGameState().value();
  EXPECT_EQ(end.zonesOpen, end.zones);
  // A tower that was never crafted reads as 0 and fails. This lookup may insert the key, which is
  // why `end` is not const.
  EXPECT_EQ(end.crafted["Radio Tower"], 3);
  EXPECT_THAT(chronicle->ridden,
              IsSupersetOf({"Iguanodon", "Triceratops", "Parasaurolophus", "Pachycephalosaur"}));
  EXPECT_TRUE(std::ranges::any_of(FindAllInScenes<DinoFlock>(), &DinoFlock::WasHarvested));
  EXPECT_GE(chronicle->farmBatches, 2);
}

TEST_F(Playthrough, APlayerWhoWatchesAdsAndShopsReachesTheEnding) {
  Start(1);
  // Made after `Start`, since it holds on to the game that `Launch` has just created. A player
  // must not be used once that game is replaced.
  SpendingPlayer player(*game);
  EXPECT_TRUE(player.PlayUntil(HasEnded, 130 * kMinute));
  ExpectNoTrouble(player);

  std::cout << "Spent on " << PrintToString(player.Rewards()) << '\n';
  // A button becomes a key only after it was pressed and any ad that followed was sat through, so
  // a press cut short does not count.
  for (const char* button : {"SpeedUp", "Invite", "TakeAirdrop", "Double", "BuyPack", "Cargo"})
    EXPECT_THAT(player.Rewards(), Contains(Key(button)));
  EXPECT_EQ(Services().Resolve<PawnsService>().PaidPawns().size(), 3);
  EXPECT_EQ(chronicle->levels, 0) << "The level flow is not part of the city";
  EXPECT_FALSE(game->GetEngine().Get<LocalAdMediation>().isBannerShown);
}

// It also crafts at random, and about one game in eight has a longer wait after a poor choice. Any change
// sends a game down another path, so the limit is on the middle one of three.
TEST_F(Playthrough, APlayerWhoTapsAllInSightIsNotLeftWaitingEither) {
  constexpr WaywardPlayer::Habits kEager{
      .tapping = 1, .crafting = 0.3f, .hatching = 0.1f, .training = 0.15f, .travelling = 0.05f};
  std::vector<double> longestWaits;
  for (const uint64_t seed : {1, 2, 3}) {
    Start(seed);
    WaywardPlayer player(*game, seed, kEager);
    EXPECT_TRUE(player.PlayUntil(HasEnded, 180 * kMinute));
    ExpectNoTrouble(player);
    EXPECT_LT(chronicle->firstCraftSeconds, 2 * kMinute);
    // Read before `Erase`, which quits the game. Without the erasing, the next seed would carry on
    // from this finished save.
    longestWaits.push_back(chronicle->nothingToDo.seconds);
    Erase();
  }
  std::ranges::sort(longestWaits);
  // Index 1 of three sorted waits is the median. Waits of 50, 300 and 90 seconds sort to 50, 90
  // and 300, so 90 is tested and the one long wait is forgiven.
  EXPECT_LT(longestWaits[1], 2 * kMinute);
}

class WaywardPlaythrough : public Playthrough, public WithParamInterface<int> {};

TEST_P(WaywardPlaythrough, ReachesTheEnding) {
  Start(GetParam());
  WaywardPlayer player(*game, GetParam());
  EXPECT_TRUE(player.PlayUntil(HasEnded, 240 * kMinute));
  ExpectNoTrouble(player);
}

// By default only seed 1 runs. With TARNWICK_SEEDS=40 there is one test for each seed from 1 to
// 40, named after it.
INSTANTIATE_TEST_SUITE_P(Seeds, WaywardPlaythrough, SeedRange(1), PrintToStringParamName());

#endif

}  // namespace
}  // namespace Corvane::Tarnwick
