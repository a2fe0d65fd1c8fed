/*
 * Presses buttons by name in the running game and checks what the main screen then shows: labels,
 * enabled states, badges, displays and open windows. Stock, buildings and boosters are set
 * directly through the game's services, and the interface has to follow. Some checks come straight
 * after a change, others only once the game has run on or restarted, so the order of steps is part
 * of what is tested. The time texts are checked without a game.
 */
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/parts/gym.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/ui/boosters/time_texts.h"
#include "game/ui/hud/counter.h"
#include "game/ui/windows/craft_window.h"
#include "tests/drive/game_state.h"
#include "tests/game/ui/interface_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class MainScreen : public InterfaceTest {
 protected:
  // Takes the quantity of the recipe's first entry for the resource, and 0 when the recipe does
  // not ask for it.
  static int Price(const std::string& level, const std::string& resource) {
    for (const auto& entry : Level(level)->GetCraftRecipe().resources) {
      if (entry.resource == Named(resource)) return entry.quantity;
    }
    return 0;
  }
};

TEST_F(MainScreen, ACraftFollowsTheStockStartsOnceAndBlocksItsButtonsEvenAcrossARestart) {
  const int price = Price("Tent#1", "Wood");
  // One short of the price. The badge must then have no text at all, not a zero.
  SetStock("Wood", price - 1);
  Press("Craft");
  EXPECT_FALSE(IsEnabled("Tent"));
  EXPECT_FALSE(game->HasButton("Workbench")) << "its requirement stands in the button's place";
  EXPECT_THAT(TextsOf("Bottom Panel/Craft/Counter"), IsEmpty());

  SetStock("Wood", price);
  // The stock changed while the window was open, so the interface gets half a second to catch up.
  game->Run(0.5);
  EXPECT_EQ(ButtonNamed("Tent")->label, "Craft");
  EXPECT_THAT(TextsOf("Bottom Panel/Craft/Counter"), ElementsAre("1"));

  // Held from before the press, so that the second click goes straight to the same button and not
  // through a new lookup by name.
  const Ref<Button> tent = ButtonNamed("Tent")->button;
  Press("Tent");
  const auto started = Crafts().GetCraftProcess();
  tent->Click();
  // A second start would have replaced the process that the first click made.
  EXPECT_EQ(Crafts().GetCraftProcess(), started);
  EXPECT_EQ(ReadGameState()->craft, "Tent");
  // Asks for the window without the Craft button, so that the block is shown not to rest on that
  // button alone.
  Get<GameUI>().OpenCraftWindowWithFocus(Level("Tent#1")->Craftable());
  EXPECT_FALSE(Get<GameUI>().CurrentOpenWindow());

  Restart();
  EXPECT_FALSE(IsEnabled("Craft"));
  // The checks below read what a finished craft leaves behind, hence the assertion.
  ASSERT_TRUE(game->RunUntil([] { return !ReadGameState()->craft; }, 120));
  EXPECT_EQ(ReadGameState()->crafted.at("Tent"), 1);
  EXPECT_TRUE(IsEnabled("Craft"));
}

TEST_F(MainScreen, ButtonsAndDisplaysComeWithTheirBuildingsAndOneWindowIsOpenAtATime) {
  EXPECT_FALSE(IsEnabled("Stats"));
  EXPECT_FALSE(IsEnabled("Dinos"));
  EXPECT_THAT(TextsOf("Top Bar/Resources/Steel"), IsEmpty());

  Grant({"Gym#1", "DinoStall#1", "SteelStorage#1"});
  SetStock("Steel", 3);
  // The stock can be set only once the granted storage exists, and the restart then has to bring
  // back both.
  Restart();
  EXPECT_THAT(TextsOf("Top Bar/Resources/Steel"),
              ElementsAre(fmt::format("3/{}", StorageOf("Steel").Capacity())));

  Press("Stats");
  Press("Dinos");
  // Opening the second window must have closed the first, which leaves no text under its path.
  EXPECT_THAT(TextsOf("Stats Window"), IsEmpty());
  EXPECT_FALSE(IsEnabled("Iguanodon"));
  Camp().GetDinoStall().AddEgg();
  EXPECT_TRUE(IsEnabled("Iguanodon"));
  EXPECT_EQ(ButtonNamed("Iguanodon")->label, "Incubate");

  // With the second level of all four granted, the title and the message must be the only texts,
  // with no row left beside them.
  Grant({"Iguanodon#2", "Parasaurolophus#2", "Triceratops#2", "Pachycephalosaur#2"});
  EXPECT_THAT(TextsOf("Dinos Window"), ElementsAre("Dinosaurs", "Every dinosaur is fully grown."));
}

TEST_F(MainScreen, FocusingScrollsToTheCraftable) {
  Grant({"SolarPanel#1"});
  Press("Craft");
  // Were the row in view already, the last check would pass without any scrolling.
  ASSERT_TRUE(ButtonNamed("Radio Tower")->isScrolledOut);
  Get<GameUI>().OpenCraftWindowWithFocus(Level("RadioTower#1")->Craftable());
  game->Run(1);
  EXPECT_FALSE(ButtonNamed("Radio Tower")->isScrolledOut);
}

TEST_F(MainScreen, KeysAndEggsShowWhileTheyAreHeld) {
  const auto isShown = [](const std::string& name) {
    // The path is built from the item's resource name. The object has to exist even while nothing
    // is held, since hiding only makes it inactive.
    return Get<GameUI>().Owner().FindChild("Keys/" + Named(name)->ResourceName())->IsActive();
  };
  EXPECT_FALSE(isShown("CarKey") || isShown("Egg"));
  Camp().GetKeysStorage().Add(Named("CarKey"));
  Camp().GetDinoStall().AddEgg();
  Restart();
  EXPECT_TRUE(isShown("CarKey") && isShown("Egg"));
  EXPECT_FALSE(isShown("Flare"));
  // A key on loan counts as not held. No restart and no frame comes between this and the check.
  Camp().GetKeysStorage().Loan(Named("CarKey"));
  Camp().GetDinoStall().RemoveEgg();
  EXPECT_FALSE(isShown("CarKey") || isShown("Egg"));
}

TEST_F(MainScreen, AStatIsPaidOnlyWithFoodThatNoCraftNeedsAndStopsAtTheGymsLimit) {
  Grant({"Gym#1", "FoodStorage#4"});
  const APawnStat* running = Get<PawnsStatsSettings>().moveStat;
  const int owed = Price("Tent#5", "Food");
  ASSERT_GT(owed, 0);
  // With 30 owed and a cost of 10 the stock is 39. That pays for the upgrade until the craft
  // starts and claims 30, which leaves 9. One more makes it 10, so an exact match must be enough.
  SetStock("Food", owed + running->GetLevel(1)->cost - 1);
  Press("Stats");
  EXPECT_EQ(ButtonNamed("Running")->label, "Upgrade");

  Crafts().StartCraftProcess(Level("Tent#5"));
  EXPECT_FALSE(IsEnabled("Running"));
  EXPECT_NE(ButtonNamed("Running")->label, "Upgrade");
  StorageOf("Food").Add(1);
  EXPECT_TRUE(IsEnabled("Running"));

  SetStock("Food", StorageOf("Food").Capacity());
  // The gym's limit should take the button away and end the loop. The bound on presses turns a
  // limit that does not hold into a failed check and not an endless loop.
  for (int presses = 0; presses < running->MaxLevel() && game->HasButton("Running"); ++presses)
    Press("Running");
  EXPECT_EQ(Get<PawnStatsService>().LevelIndex(running), Camp().GetGym().MaxStatsLevelIndex());
  EXPECT_THAT(TextsOf("Stats Window/Panel/Frame/List/Content/Running Row/Requirement"),
              ElementsAre("Needs", "Gym", "Lv: 2"));
}

// The badge counts the stats whose next level the gym allows and the food pays for, which is what
// the window offers, a stat one level below the gym's limit among them.
TEST_F(MainScreen, TheStatsBadgeCountsTheUpgradesThatTheWindowOffers) {
  Grant({"Gym#1", "FoodStorage#4"});
  PawnStatsService& stats = Get<PawnStatsService>();
  const APawnStat* running = Get<PawnsStatsSettings>().moveStat;
  SetStock("Food", StorageOf("Food").Capacity());
  // With a limit of 3, running goes from 0 to 1 to 2 and stops there, as 2 + 1 is no longer below
  // 3. The remaining passes do nothing.
  for (int upgrades = 0; upgrades < running->MaxLevel(); ++upgrades) {
    if (stats.LevelIndex(running) + 1 < Camp().GetGym().MaxStatsLevelIndex()) stats.UpgradePawnStat(running);
  }
  ASSERT_EQ(stats.LevelIndex(running) + 1, Camp().GetGym().MaxStatsLevelIndex());
  // Filled again after the upgrades, so that a lack of food cannot keep a stat out of the count.
  SetStock("Food", StorageOf("Food").Capacity());
  Press("Stats");

  const auto offered = std::ranges::count_if(
      ButtonTargets(), [](const ButtonTarget& row) { return row.label == "Upgrade" && row.enabled; });
  // Without this, window and badge could agree simply because both leave running out.
  ASSERT_EQ(offered, std::ssize(Get<PawnsStatsSettings>().PawnStats())) << "every stat, running too";
  EXPECT_THAT(TextsOf("Bottom Panel/Stats/Counter"), ElementsAre(std::to_string(offered)))
      << "the badge, where the window offers " << offered;
}

TEST_F(MainScreen, ABadgeStopsAtTwoDigits) {
  Counter& badge = Get<GameUI>().Owner().FindChild("Bottom Panel/Shop/Counter")->Get<Counter>();
  badge.Show();
  badge.DisplayCount(250);
  game->Run(1);
  EXPECT_THAT(TextsOf("Bottom Panel/Shop/Counter"), ElementsAre("99"));
}

TEST_F(MainScreen, ABoosterCountsDownAndOutlastsTheAdsOnlyWhileItRuns) {
  SpeedUp& speedUp = Get<PawnsService>().GetSpeedUp();
  Reinforcement& reinforcement = Get<PawnsService>().GetReinforcement();
  EXPECT_THAT(TextsOf("Boosters"), IsEmpty());
  speedUp.SetAvailable(true, /*free=*/true);
  reinforcement.SetAvailable(true, /*free=*/true);
  game->Run(0.5);

  Press("2x speed");
  Press("invite");
  EXPECT_FALSE(IsEnabled("SpeedUp"));
  // The expected text is made from the countdown at this very moment, with the fraction cut off:
  // 59.7 reads 0:59.
  EXPECT_THAT(TextsOf("Boosters/Speed-up"),
              ElementsAre(CountdownText(static_cast<int>(speedUp.Countdown()))));
  ASSERT_TRUE(game->RunUntil([] { return ButtonNamed("Invite")->label == "leaving..."; }, 600));
  ASSERT_TRUE(game->RunUntil([] { return ButtonNamed("Invite")->label == "invite"; }, 120));

  // Only the speed-up is running when the ads go, so it keeps its button while the idle invitation
  // loses its own.
  speedUp.Enable();
  game->SetHasAds(false);
  game->Run(3);
  EXPECT_FALSE(game->HasButton("Invite"));
  EXPECT_TRUE(game->HasButton("SpeedUp"));
  speedUp.Disable();
  game->Step(2);
  EXPECT_FALSE(game->HasButton("SpeedUp"));
}

TEST_F(MainScreen, TheBoostersShineOnlyWhileBothAreOfferedForAnAd) {
  const Object& shine = *Get<GameUI>().Owner().FindChild("Boosters/Speed-up/SpeedUp/Gloss/Shine");
  // Stops waiting at the first sight of the shine. A false answer therefore means that the whole
  // wait went by without one.
  const auto shines = [&] { return game->RunUntil([&] { return shine.IsActiveSelf(); }, 10); };
  Get<SpeedUp>().SetAvailable(true, /*free=*/false);
  EXPECT_FALSE(shines());
  Get<Reinforcement>().SetAvailable(true, /*free=*/true);
  EXPECT_FALSE(shines());
  Get<Reinforcement>().SetAvailable(true, /*free=*/false);
  EXPECT_TRUE(shines());
  // The shine is a short flash, gone again within a second.
  game->Run(1);
  EXPECT_FALSE(shine.IsActiveSelf());
}

TEST(TimeTexts, RoundMinutesAndPadSeconds) {
  // Minutes are rounded to one decimal and a trailing zero is dropped: 100 / 60 = 1.67 gives 1.7,
  // while 119 / 60 = 1.98 gives 2.
  for (const auto& [seconds, text] :
       {std::pair{45, "0.8"}, {90, "1.5"}, {100, "1.7"}, {119, "2"}, {3600, "60"}}) {
    EXPECT_EQ(MinutesText(seconds), text);
  }
  EXPECT_EQ(CountdownText(9), "0:09");
  EXPECT_EQ(CountdownText(125), "2:05");
}

TEST_F(MainScreen, SettingsStopTheClockOpenTheLinksAndSwitchTheLanguage) {
  // Starts from 2 to show that closing the settings sets the clock to 1 and does not bring back
  // the earlier scale.
  Time::SetScale(2);
  Press("Menu");
  EXPECT_EQ(Time::Scale(), 0);
  Press("Terms");
  Press("Privacy");
  EXPECT_THAT(game->GetEngine().Get<HeadlessDevice>().openedUrls,
              ElementsAre(EndsWith("/terms.html"), EndsWith("/privacy.html")));
  Press("Language");
  Press("Russian");
  // A tap at the screen's left edge, beside the menu, closes it and lets the clock run again.
  game->Tap({5, 500});
  EXPECT_EQ(Time::Scale(), 1);
  Press("Craft");
  EXPECT_THAT(TextsOf("Craft Window"), Contains("Палатка"));
}

}  // namespace

}  // namespace Corvane::Tarnwick
