/*
 * Plays the shipped camp to check who is in it and what makes its pawns faster: beds, bought
 * pawns, the hired reinforcement, stats and the speed-up. Tests grant crafts, call the services or
 * press buttons, then run game time and compare speeds, stock and skins with the settings in
 * force, so few numbers are fixed here. References to pawns and services belong to one run of the
 * game; after Restart they have to be fetched again.
 */
#include "engine/inject/signal_bus.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/dinos/tamed_dino.h"
#include "game/base/parts/beds.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/signals.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/saves/tutorial_save.h"
#include "tests/game/pawns/pawns_game.h"

namespace Corvane::Tarnwick {
namespace {

class PawnRoster : public PawnsGame {
 protected:
  static const PawnsSettings& GetSettings() { return Get<PawnsSettings>(); }

  // Keeps the order of the roster, so comparing two results covers the number of pawns and their
  // places as well as the skins.
  static std::vector<std::string> SkinsWorn() {
    std::vector<std::string> ids;
    for (const Ref<Pawn>& pawn : AllPawns()) ids.push_back(pawn->Skin()->ID());
    return ids;
  }

  /// The most ground that it covers in a frame over the next `seconds`, in metres a second.
  float TopPace(const ATamedDino& dino, double seconds) {
    float top = 0;
    for (double left = seconds; left > 0; left -= Driver::kFrameSeconds) {
      const Vec3 from = dino.Position();
      game->Step();
      // Keeps the fastest frame and not the mean, so that starting, turning or stopping within the
      // time does not lower the result.
      top = std::max(top, glm::distance(dino.Position(), from) / Driver::kFrameSeconds);
    }
    return top;
  }
};

TEST_F(PawnRoster, BedsAndPurchasesOutlastARestartButTheReinforcementDoesNot) {
  Grant({"Tent#2"});
  ASSERT_EQ(std::ssize(AllPawns()), Camp().GetBeds().Capacity());
  for (size_t i = 0; i < AllPawns().size(); ++i)
    EXPECT_EQ(AllPawns()[i]->Skin(), GetSettings().skins->defaultSkins[i]);

  Get<PawnsService>().SpawnPaidPawn(GetSettings().skins->paidSkins.back());
  EXPECT_GT(AllPawns().back()->Stats().Move().speed, FirstPawn().Stats().Move().speed);
  // Taken after the purchase and before the summons: the bought pawn has to be in the list after
  // the restart, and the helpers must not be.
  const std::vector<std::string> own = SkinsWorn();
  Get<Reinforcement>().Summon();
  Restart();
  EXPECT_EQ(SkinsWorn(), own);
}

TEST_F(PawnRoster, ALoadIsOfOneResourceAndPassesToANewSkinWithTheTool) {
  Pawn& pawn = FirstPawn();
  // With its brain off the pawn does not go and act on the load while the frames below pass.
  pawn.Brain().SetEnabled(false);
  Inventory& inventory = pawn.GetInventory();
  inventory.LoadItem(Named("Wood"), inventory.MaxWeight());
  EXPECT_TRUE(inventory.IsFull());
  EXPECT_THROW(inventory.LoadItem(Named("Steel"), 1), std::logic_error);
  EXPECT_EQ(inventory.LoadedResource(), Named("Wood"));

  const ACraftable* chainsaw = Level("Chainsaw#1")->Craftable();
  pawn.GetEquipment().Equip(chainsaw);
  for (const Settings::PawnSkin* skin : GetSettings().skins->paidSkins) {
    pawn.PutOnSkin(skin);
    game->Step();
  }
  EXPECT_TRUE(pawn.GetEquipment().IsEquippedBy(chainsaw));
  // One object hangs on the new skin for each unit carried, so the whole load has moved over and
  // none was left behind or doubled.
  EXPECT_EQ(std::ssize(pawn.Owner().FindInChildren<Pawns::PawnSkin>()->InventoryRoot().Children()),
            inventory.MaxWeight());

  const int before = inventory.MaxWeight();
  Grant({"Backpack#2"});
  EXPECT_GT(inventory.MaxWeight(), before);
}

TEST_F(PawnRoster, AStatIsPaidOnlyWithFoodThatTheCraftDoesNotNeed) {
  Grant({"FoodStorage#2", "Gym#1"});
  PawnStatsService& stats = Get<PawnStatsService>();
  const APawnStat* move = Get<PawnsStatsSettings>().moveStat;
  // Levels count from 0 and the stat starts at 0, so this is the price of the first upgrade.
  const int cost = move->GetLevel(1)->cost;
  Storage& food = StorageOf("Food");

  Crafts().StartCraftProcess(Level("Backpack#3"));
  const int owed = Crafts().GetOwedQuantity(Named("Food"));
  ASSERT_GT(owed, 0);
  // The stock now equals what the craft still needs. The upgrade that follows has to be turned
  // down although there is food in store.
  food.Add(owed);
  stats.UpgradePawnStat(move);
  EXPECT_EQ(stats.GetCountAvailable(), 0);
  EXPECT_EQ(stats.LevelIndex(move), 0);

  food.Add(cost);
  EXPECT_GT(stats.GetCountAvailable(), 0);
  stats.UpgradePawnStat(move);
  // Stock was owed + cost, and the upgrade took just the cost.
  EXPECT_EQ(food.Quantity(), owed);
  Restart();
  EXPECT_EQ(FirstPawn().Stats().Move().speed, Get<PawnsStatsSettings>().moveStat->ConcreteLevels()[1].speed);
}

TEST_F(PawnRoster, TheReinforcementIsGoneOnlyOnceItsLastPawnHasWalkedOff) {
  Reinforcement& reinforcement = Get<Reinforcement>();
  int departures = 0;
  const Connection listening = Get<SignalBus>().Subscribe<ReinforcementLeft>([&] { ++departures; });
  reinforcement.SetAvailable(true, /*free=*/true);
  reinforcement.Buy();
  EXPECT_EQ(reinforcement.Duration(), GetSettings().DemoReinforcementDurationInSeconds());
  ASSERT_EQ(std::ssize(AllPawns()), 1 + GetSettings().reinforcementQuantity);
  // Turns false once the pawn is destroyed, which is how the end of the test tells that the helper
  // is gone.
  const Ref<Pawn> helper = AllPawns().back();
  EXPECT_TRUE(helper->HasProhibitions(PawnProhibitions::ExpeditionBan));

  // The order comes 15 seconds before the end, so that time runs out while there is work in hand.
  // The 15.1 seconds after it go just past the end: the state is Leaving, but nobody has been
  // reported gone.
  game->Run(reinforcement.Duration() - 15);
  Order("Sticks");
  game->Run(15.1);
  EXPECT_EQ(reinforcement.State(), Reinforcement::EState::Leaving);
  EXPECT_EQ(departures, 0);

  ASSERT_TRUE(game->RunUntil([] { return AllPawns().size() == 1; }, 90));
  EXPECT_EQ(departures, 1);
  EXPECT_FALSE(helper);
  EXPECT_FALSE(reinforcement.AdsFree());
  EXPECT_TRUE(Settles());
  // The pile held 30 wood. Whatever the helpers carried when they were called off has to be in
  // store or on the ground.
  EXPECT_EQ(StorageOf("Wood").Quantity() + OnTheGround("Wood"), 30);
}

TEST_F(PawnRoster, ASecondSpeedUpIsAddedToTheFirst) {
  SpeedUp& speedUp = Get<SpeedUp>();
  const float plain = FirstPawn().Stats().Move().speed;
  const float first = speedUp.NextDuration();
  speedUp.Enable();
  EXPECT_EQ(FirstPawn().Stats().Move().speed, plain * GetSettings().speedUpFactor);
  EXPECT_GT(FirstPawn().Speed(), plain * 1.5f);

  game->Run(10);
  // Read before Enable, because the next duration changes with use.
  const float second = speedUp.NextDuration();
  EXPECT_GT(second, first);
  speedUp.Enable();
  // Ten seconds were already gone, so this stops 1 second short of both durations together, and
  // the 2 seconds after it end 1 second past them. With 600 and 1200, that is 1799 and then 1801
  // of 1800.
  game->Run(first + second - 11);
  EXPECT_TRUE(speedUp.Enabled());
  game->Run(2);
  EXPECT_FALSE(speedUp.Enabled());
  EXPECT_EQ(FirstPawn().Stats().Move().speed, plain);
}

TEST_F(PawnRoster, ARiddenDinoHastensForTheSpeedUpAndSlowsAgainWhenItEnds) {
  Grant({"DinoStall#1", "Iguanodon#1"});
  const ATamedDino& dino = Camp().GetDinoStall().GetDinoSlot(Level("Iguanodon#1")->Craftable())->TamedDino();
  const float ownPace = dino.Level()->MovementSpeed();
  const float fastPace = ownPace * GetSettings().speedUpFactor;
  // Both parts are needed: a mounted dino that stands still would give no pace to measure.
  const auto isRidden = [&] { return FirstPawn().IsMountDino() && dino.IsMoving(); };
  Get<SpeedUp>().SetAvailable(true, /*free=*/true);
  Order("Thicket");
  ASSERT_TRUE(game->RunUntil(isRidden, 30));
  EXPECT_NEAR(TopPace(dino, 1), ownPace, 0.1f);

  Press("SpeedUp");
  EXPECT_NEAR(TopPace(dino, 1), fastPace, 0.1f) << "On a ride under way";
  // Waits for the way out to end first. Without this the next wait would be met at once by the
  // same ride, and a ride begun during the speed-up would go untested.
  ASSERT_TRUE(game->RunUntil([&] { return !isRidden(); }, 30));
  ASSERT_TRUE(game->RunUntil(isRidden, 30)) << "The ride home";
  EXPECT_NEAR(TopPace(dino, 1), fastPace, 0.1f) << "On a ride begun while it runs";
  Get<SpeedUp>().Disable();  // As its countdown does.
  EXPECT_NEAR(TopPace(dino, 1), ownPace, 0.1f) << "On a ride under way";
}

TEST_F(PawnRoster, AnIntroducedBoosterIsOfferedAtTheStartAndAfterEachUseOnceThereIsAnAd) {
  // Marks the speed-up as introduced, and the restart makes the game start from that save. The
  // reinforcement gets no such mark and so stays unavailable.
  Get<ITutorialSave>().SetNode("use-speed-up", true);
  Restart();
  SpeedUp& speedUp = Get<SpeedUp>();
  EXPECT_FALSE(speedUp.Available());
  ASSERT_TRUE(game->RunUntil([&] { return speedUp.Available(); }, 60));
  EXPECT_FALSE(speedUp.AdsFree());
  EXPECT_EQ(Get<Reinforcement>().State(), Reinforcement::EState::Unavailable);

  speedUp.Enable();
  // Ads go before the speed-up ends, so the next offer falls due with none to show. It has to
  // wait, and to come once ads are back.
  game->SetHasAds(false);
  speedUp.Disable();
  game->Run(20);
  EXPECT_FALSE(speedUp.Available());
  game->SetHasAds(true);
  EXPECT_TRUE(game->RunUntil([&] { return speedUp.Available(); }, 120));
}

}  // namespace
}  // namespace Corvane::Tarnwick
