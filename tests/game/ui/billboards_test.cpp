/*
 * Checks that the camp's billboards count what still lies at a place: a claim changes nothing,
 * picking up lowers the count, and delivery must not lower it again. Tests fill a storage
 * directly, move units by Haul and Deliver in place of pawns, and compare the rows that ShownOn
 * reads from the interface. Reading is not free of effects, since ShownOn moves the camera and
 * lets half a second of play pass.
 */
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/pawns_service.h"
#include "game/world/world.h"
#include "tests/game/ui/interface_test.h"

namespace Corvane::Tarnwick {
namespace {

using Counts = std::map<std::string, std::string>;

/// The camp's own billboards, with nobody to haul from what they count.
class Billboards : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    HoldPawns();
  }

  // Acts on the pawns that exist now, so it has to be called again after a restart, which brings
  // new ones.
  static void HoldPawns() {
    for (const Ref<Pawn>& pawn : Get<PawnsService>().AllPawns()) pawn->Brain().SetEnabled(false);
  }

  /// The count on show in each row of the billboard, by resource, once the view is on its place.
  Counts ShownOn(const std::string& billboard, Vec3 place) {
    Get<LevelCamera>().MoveTo(place, 0.1f);
    game->Run(0.5);
    Counts counts;
    const std::string rows = "Billboards/" + billboard + "/Rows";
    // A missing billboard gives an empty result, the same as one without rows, so tests for
    // emptiness accept both.
    if (const Object* list = Get<GameUI>().Owner().FindChild(rows)) {
      for (const auto& row : list->Children()) {
        // Later texts overwrite earlier ones, so a row is expected to hold a single text, its
        // count.
        for (const std::string& text : TextsOf(rows + "/" + row->name)) counts[row->name] = text;
      }
    }
    return counts;
  }

  /// Picks the units up, and then takes them home.
  void Haul(KeyedSource& source, const std::string& resource, int quantity) {
    const Promise<Resource> claim = source.Claim(Named(resource), quantity);
    game->Step();
    source.Loan(claim);
    loaned.push_back(claim);
  }
  // The exchange empties the list first, so a loan is applied once. The list does not note the
  // source, so loans from one source have to be delivered before hauling from another.
  void Deliver(KeyedSource& source) {
    for (const Promise<Resource>& claim : std::exchange(loaned, {})) source.ApplyLoan(claim);
  }

  std::vector<Promise<Resource>> loaned;
};

TEST_F(Billboards, TheAirdropsCountsWhatLiesThereUntilItIsPickedUp) {
  AirdropContainer& crate = *Get<World>().GetAirdropContainer();
  KeyedSource& drop = crate.GetContainer();
  const auto shown = [&] { return ShownOn("Airdrop Contents", crate.LootPosition()); };
  EXPECT_THAT(shown(), testing::IsEmpty());

  crate.GetContainer().AddDrop({{Named("Wood"), 12}, {Named("Steel"), 5}});
  EXPECT_EQ(shown(), (Counts{{"Wood", "12"}, {"Steel", "5"}}));
  drop.Claim(Named("Wood"), 2);
  EXPECT_EQ(shown(), (Counts{{"Wood", "12"}, {"Steel", "5"}})) << "A claim is still there";
  Haul(drop, "Wood", 4);
  EXPECT_EQ(shown(), (Counts{{"Wood", "8"}, {"Steel", "5"}}));
  Deliver(drop);
  Haul(drop, "Steel", 5);
  EXPECT_EQ(shown(), (Counts{{"Wood", "8"}}));
  // The five steel picked up before are still on loan here. The new row reads 1 and not 6, so
  // units on the way home are not counted.
  crate.GetContainer().AddDrop({{Named("Steel"), 1}, {Named("Water"), 3}});
  EXPECT_EQ(shown(), (Counts{{"Wood", "8"}, {"Steel", "1"}, {"Water", "3"}}));
  Haul(drop, "Wood", 8);
  Haul(drop, "Steel", 1);
  Haul(drop, "Water", 3);
  EXPECT_THAT(shown(), testing::IsEmpty());
  Deliver(drop);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(Billboards, TheExpeditionsCountsWhatItBroughtAsItIsHauledHome) {
  Expedition& expedition = Camp().GetExpedition();
  ExpeditionStorage& brought = expedition.GetStorage();
  const auto shown = [&] { return ShownOn("Expedition Contents", expedition.StoragePosition()); };
  EXPECT_THAT(shown(), testing::IsEmpty());

  brought.AddPackage({{Named("Wood"), 30}, {Named("Steel"), 7}});
  EXPECT_EQ(shown(), (Counts{{"Wood", "30"}, {"Steel", "7"}}));
  Haul(brought, "Wood", 9);
  Haul(brought, "Steel", 7);
  EXPECT_EQ(shown(), (Counts{{"Wood", "21"}}));
  Deliver(brought);
  // Taken after the delivery of the first nine: 30 - 9 - 1 = 20 shows that delivering did not
  // subtract them twice.
  Haul(brought, "Wood", 1);
  EXPECT_EQ(shown(), (Counts{{"Wood", "20"}}));
}

TEST_F(Billboards, WhatWaitsToBeHauledIsCountedAgainAfterARestart) {
  Camp().GetExpedition().GetStorage().AddPackage({{Named("Steel"), 7}});
  Grant({"ChickenFarm#1"});
  ChickenFarm& farm = Camp().GetChickenFarm();
  farm.GetStorage().Add(4);
  game->Run(1);
  Restart();
  // The restart has replaced the pawns, and the storages below are fetched anew too, since farm
  // belongs to the game before it.
  HoldPawns();
  EXPECT_EQ(ShownOn("Expedition Contents", Camp().GetExpedition().StoragePosition()),
            (Counts{{"Steel", "7"}}));
  EXPECT_EQ(ShownOn("ChickenFarm Contents", Camp().GetChickenFarm().Position()), (Counts{{"Food", "4"}}));
}

TEST_F(Billboards, TheFarmsCountsEachBatchUntilItIsAllPickedUp) {
  Grant({"ChickenFarm#1"});
  ChickenFarm& farm = Camp().GetChickenFarm();
  ChickenFarmStorage& food = farm.GetStorage();
  const std::string batch = std::to_string(farm.LastCraftedLevel()->maxFoodQuantity);
  const double batchSeconds = Get<ChickenFarmSettings>().timeToReady * 60;
  const auto shown = [&] { return ShownOn("ChickenFarm Contents", farm.Position()); };

  // The looks come at 0.9 and 1.1 of a batch. With timeToReady at 2, a batch takes 120 seconds, so
  // they fall at about 108 and 132. ShownOn adds half a second, so a batch has to last more than 5
  // seconds for the first look to be early enough.
  game->Run(batchSeconds * 0.9);
  EXPECT_THAT(shown(), testing::IsEmpty());
  game->Run(batchSeconds * 0.2);
  EXPECT_EQ(shown(), (Counts{{"Food", batch}}));
  Haul(food, "Food", 3);
  EXPECT_EQ(shown(), (Counts{{"Food", std::to_string(std::stoi(batch) - 3)}}));
  Deliver(food);
  Haul(food, "Food", std::stoi(batch) - 3);
  EXPECT_THAT(shown(), testing::IsEmpty());
  Deliver(food);

  // The next batch has to start from zero: the count equals one batch again, without the units
  // already delivered.
  ASSERT_TRUE(game->RunUntil([&] { return food.DisplayCount() > 0; }, batchSeconds * 1.2));
  EXPECT_EQ(shown(), (Counts{{"Food", batch}}));
}

}  // namespace
}  // namespace Corvane::Tarnwick
