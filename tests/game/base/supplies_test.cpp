/*
 * Follows supplies from their sources to the camp: food from the farm, drops from the airplane and
 * packages from expeditions. The tests set a source going through its service or by taps and
 * buttons, let game time pass, and then compare stocks, boxes, chickens and states. Haul takes
 * goods away directly, so that an exact amount leaves at a chosen moment. The expedition helpers
 * need the water storage, the stall and the dinosaur to be granted beforehand.
 */
#include <regex>

#include "engine/inject/signal_bus.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airdrop_service.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken.h"
#include "game/base/farm/chicken_farm.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/signals.h"
#include "game/foundation/tools/sample_path.h"
#include "game/pawns/pawn.h"
#include "game/saves/airdrop_container_save.h"
#include "game/saves/craft_save.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

namespace {

using testing::ElementsAre;

class Supplies : public CampTest {
 protected:
  static AirdropContainer& Crate() { return Get<AirdropContainer>(); }
  static ChickenFarm& Farm() { return Camp().GetChickenFarm(); }
  static size_t ChickenCount() { return Farm().Owner().FindAllInChildren<Chicken>().size(); }

  // Goes through claim, loan and applied loan as a pickup does, each step resting on the one
  // before. The goods leave the source but enter no storage.
  static void Haul(KeyedSource& source, const std::string& resource, int quantity) {
    const Promise<Resource> claim = source.Claim(Named(resource), quantity);
    source.Loan(claim);
    source.ApplyLoan(claim);
  }

  bool Reaches(Expedition::EState state) {
    return game->RunUntil([state] { return Camp().GetExpedition().State() == state; }, 300);
  }

  // Adds just the price of one trip, so the storage must start empty, have room for it and owe
  // nothing; the final 0 shows that the whole price was taken.
  void Send() {
    StorageOf("Water").Add(Get<ExpeditionSettings>().price);
    game->TouchObject("Parasaurolophus");
    game->Run(0.5);
    game->Press("Send");
    EXPECT_EQ(StorageOf("Water").Quantity(), 0);
  }

  void RideOutAndBack() {
    Send();
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Reaches(Expedition::EState::WaitClaim));
    game->Run(0.5);
  }
};

TEST_F(Supplies, TheFarmYieldsBatchAfterBatchAndItsChickensLeaveWithTheFood) {
  Grant({"ChickenFarm#1"});
  // A copy, as the restart below replaces the farm that it was read from.
  const CraftableChickenFarmLevel level = *Farm().LastCraftedLevel();
  const int foodPerChicken = level.maxFoodQuantity / level.chickenQuantity;
  const double batchSeconds = Get<ChickenFarmSettings>().timeToReady * 60;
  // The setting is in minutes. Looking at 0.95 and then 1.05 of the batch time shows that the food
  // comes neither early nor late.
  game->Run(batchSeconds * 0.95);
  EXPECT_TRUE(Farm().GetStorage().IsEmpty());
  game->Run(batchSeconds * 0.1);
  EXPECT_EQ(Farm().GetStorage().Count(true), level.maxFoodQuantity);

  // Leaves one unit more than a single chicken stands for, so two must stay. At 5 food each, 6 are
  // left: one chicken for 5 and another for the last.
  Haul(Farm().GetStorage(), "Food", level.maxFoodQuantity - foodPerChicken - 1);
  Restart();
  EXPECT_EQ(Farm().GetStorage().Count(true), foodPerChicken + 1);
  EXPECT_EQ(ChickenCount(), 2);

  // The food storage gives the leftovers somewhere to go. Once they are hauled the farm is empty,
  // and the next flock has the size of the new level.
  Grant({"ChickenFarm#2", "FoodStorage#1"});
  ASSERT_TRUE(game->RunUntil([] { return Farm().GetState() == ChickenFarm::State::Incubation; }, 90));
  EXPECT_EQ(StorageOf("Food").Quantity(), foodPerChicken + 1);
  EXPECT_EQ(ChickenCount(), Farm().LastCraftedLevel()->chickenQuantity);
}

/// How many chickens a full batch leaves once so much of its food is picked up.
struct Picking {
  int pickedUp;
  size_t chickensLeft;
};

// GoogleTest calls this to describe the parameter in its messages.
void PrintTo(const Picking& picking, std::ostream* out) { *out << picking.pickedUp << " picked up"; }

/// A farm whose first level raises 20 food on 4 chickens, 5 food each.
class FarmFlock : public Supplies, public testing::WithParamInterface<Picking> {
 protected:
  static constexpr char kFarmFile[] = "Settings/_TW/Craftables/ChickenFarm.json";

  // The file has to be written in the constructor, because SetUp already starts the game on it.
  FarmFlock() {
    std::ostringstream shipped;
    shipped << std::ifstream(ShippedAssetFolders().front() / kFarmFile).rdbuf();
    const std::regex firstLevel(R"("maxFoodQuantity": \d+, "chickenQuantity": \d+)");
    const char* const ours = R"("maxFoodQuantity": 20, "chickenQuantity": 4)";
    // Only the first match is replaced, so the later levels keep their shipped numbers. The
    // pattern needs both members side by side in this order.
    assets.Write(kFarmFile, std::regex_replace(shipped.str(), firstLevel, ours,
                                               std::regex_constants::format_first_only));
  }
};

// A chicken stays while any of the food that it stands for is left: ceil(food left ÷ 5) of them.
TEST_P(FarmFlock, ItsChickensLeaveWithTheFoodThatTheyStandFor) {
  Grant({"ChickenFarm#1"});
  // The replacement returns the text unchanged when nothing matches, so these two checks stop the
  // test before it counts chickens on other numbers.
  ASSERT_EQ(Farm().LastCraftedLevel()->maxFoodQuantity, 20);
  ASSERT_EQ(Farm().LastCraftedLevel()->chickenQuantity, 4);
  const double batchSeconds = Get<ChickenFarmSettings>().timeToReady * 60;
  const auto isLooting = [] { return Farm().GetState() == ChickenFarm::State::Looting; };
  ASSERT_TRUE(game->RunUntil(isLooting, batchSeconds * 1.1));
  EXPECT_EQ(ChickenCount(), 4);

  Haul(Farm().GetStorage(), "Food", GetParam().pickedUp);
  // The chickens are counted a frame after the pickup, which gives the farm time to react.
  game->Step();
  EXPECT_EQ(ChickenCount(), GetParam().chickensLeft)
      << "with " << Farm().GetStorage().DisplayCount() << " of the 20 food left";
}

// Picking up 6 leaves 14 food and 3 chickens, 10 leaves 2, and both 15 and 19 leave 1, since a
// single unit still keeps its chicken. The amounts also form the test names, so none may occur
// twice.
INSTANTIATE_TEST_SUITE_P(, FarmFlock,
                         testing::Values(Picking{6, 3}, Picking{10, 2}, Picking{15, 1}, Picking{19, 1},
                                         // The farm is empty, and a new flock hatches.
                                         Picking{20, 4}),
                         [](const auto& info) { return fmt::format("Picked{}", info.param.pickedUp); });

TEST_F(Supplies, ADropOnItsWayLandsOnceAtTheNextStartAndItsBoxesGoAsItIsHauled) {
  const int weight = Named("Water")->weight;
  // The first restart comes while the drop is still on its way and has to land it; the second must
  // not land it again, which would make 60.
  Crate().RegisterDrop({{Named("Water"), 30}}, 3);
  Restart();
  Restart();
  EXPECT_EQ(Crate().GetContainer().Count(Named("Water"), true), 30);
  // The boxes are saved as running totals of weight, one for every 10 units here.
  EXPECT_THAT(Get<AirdropContainerSave>().airdropBoxes, ElementsAre(10 * weight, 20 * weight, 30 * weight));

  // A box goes once the weight left no longer exceeds the total of the boxes below it. After 9
  // units 21 are left, still above 20, so 3 boxes stay; the tenth unit leaves 20, and 2 are
  // enough.
  Haul(Crate().GetContainer(), "Water", 9);
  EXPECT_EQ(Crate().BoxCount(), 3);
  Haul(Crate().GetContainer(), "Water", 1);
  EXPECT_EQ(Crate().BoxCount(), 2);
  Haul(Crate().GetContainer(), "Water", 20);
  EXPECT_EQ(Crate().BoxCount(), 0);
}

TEST_F(Supplies, TheAirplaneComesOnlyOnceItIsOfUseAndATapOnItOffersADrop) {
  const auto isInFlight = [] { return Get<Airplane>().InFlight(); };
  // Without a water storage no airplane may come in all of 300 seconds; granting one is what
  // brings it.
  EXPECT_FALSE(game->RunUntil(isInFlight, 300));
  Grant({"WaterStorage#1"});
  ASSERT_TRUE(game->RunUntil(isInFlight, 300));
  ASSERT_TRUE(game->RunUntil([] { return Get<Airplane>().Owner().Position().x > -15; }, 60));
  game->TouchObject("Airplane");
  game->Run(0.5);
  EXPECT_TRUE(game->HasButton("TakeAirdrop"));

  ASSERT_TRUE(game->RunUntil([&] { return !isInFlight(); }, 60));
  EXPECT_TRUE(Crate().GetContainer().IsEmpty()) << "A plain pass drops nothing";
}

TEST_F(Supplies, ADropPaidForPastTheDropPointGetsARunOfItsOwn) {
  int runs = 0;
  const Connection counting = Get<Airplane>().AboveDropPointEvent.Subscribe([&] { ++runs; });
  // Two drops are paid for before the airplane reaches the drop point, so they share its first
  // run.
  Get<AirdropService>().RewardAdSupply();
  game->Run(1);
  Get<AirdropService>().RewardAdSupply();
  ASSERT_TRUE(game->RunUntil([&] { return runs == 1; }, 30));
  // The first run is already counted here, so this third drop is too late for it.
  Get<AirdropService>().RewardAdSupply();

  ASSERT_TRUE(game->RunUntil([] { return Crate().BoxCount() > 0; }));
  // Both boxes of the first run are down while the third drop is still pending. It has to bring
  // the airplane over the point again before the flight ends, which makes two runs.
  EXPECT_EQ(Crate().BoxCount(), 2);
  EXPECT_TRUE(Crate().IsDropInProgress());
  ASSERT_TRUE(game->RunUntil([] { return !Get<Airplane>().InFlight(); }, 90));
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(Crate().IsDropInProgress());
  EXPECT_GT(StorageOf("Wood").Quantity(), 0);
  EXPECT_EQ(Crate().GetContainer().Count(Named("Steel"), true), 0) << "There is no storage for it yet";
}

TEST_F(Supplies, AnExpeditionIsPaidRiddenDoubledAndHauledHome) {
  Grant({"WaterStorage#1", "DinoStall#1", "Parasaurolophus#1"});
  Expedition& expedition = Camp().GetExpedition();
  const Vec3 stable = expedition.Dino().Position();
  EXPECT_EQ(FindObjectTarget("Parasaurolophus")->outline, OutlineColor::White) << "as it is drawn";
  RideOutAndBack();
  EXPECT_LT(glm::distance(expedition.Dino().Position(), stable), 0.5f);

  // Stands in for a completed purchase, which doubles the package.
  Get<SignalBus>().Fire(ExpeditionMultiplySignal{.purchased = true});
  game->Run(0.5);
  game->Press("Claim");
  const int brought = expedition.GetStorage().Count(Named("Wood"), true);
  // The capacity times the upper end of the range is the most that a plain package holds. With a
  // capacity of 20 and an upper end of 0.5 that is 10, so more than 10 shows the doubling.
  EXPECT_GT(brought, StorageOf("Wood").Capacity() * Get<ExpeditionSettings>().packageRange.y);
  // The wood is still at the expedition when the game restarts, and all of it must reach the
  // storage afterwards.
  Restart();
  ASSERT_TRUE(Reaches(Expedition::EState::Available));
  EXPECT_EQ(StorageOf("Wood").Quantity(), brought);
}

TEST_F(Supplies, ATripThatFailsFarAwayBringsBothHomeAndWaitsForAnotherRider) {
  Grant({"WaterStorage#1", "DinoStall#1", "Parasaurolophus#1"});
  Expedition& expedition = Camp().GetExpedition();
  const Vec3 stable = expedition.Dino().Position();
  Send();
  ASSERT_TRUE(Reaches(Expedition::EState::Outside));
  // On the way the rider is a child of the dinosaur, so it is found there and kept for the checks
  // after the trip.
  const Pawn& rider = *expedition.Dino().Owner().FindInChildren<Pawn>();

  // Takes the path away in mid-trip to make the expedition fail. It should log one error, part the
  // rider from the dinosaur, bring both back near the stable and wait for a pawn.
  expedition.Owner().FindInChildren<SamplePath>()->Owner().Destroy();
  ASSERT_TRUE(Reaches(Expedition::EState::WaitPawn));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_FALSE(rider.IsMountDino());
  EXPECT_LT(glm::distance(expedition.Dino().Position(), stable), 0.5f);
  EXPECT_LT(glm::distance(rider.Position(), stable), 5);
}

TEST_F(Supplies, APackageOfNothingLeavesTheExpeditionAvailable) {
  RestartWith([] {
    // Without a wood storage there is no room for wood, which leaves the package empty.
    std::erase_if(Get<CraftSave>().craftedLevels, [](const CraftSave::CraftLevel& crafted) {
      return crafted.craftable == StorageOf("Wood").Craftable();
    });
  });
  Grant({"WaterStorage#1", "DinoStall#1", "Parasaurolophus#1"});
  RideOutAndBack();
  Get<SignalBus>().Fire(ExpeditionMultiplySignal{.purchased = true});
  game->Run(0.5);
  game->Press("Claim");
  // Doubling nothing gives nothing, and with no goods to haul the claim must lead straight back to
  // the available state.
  EXPECT_EQ(Camp().GetExpedition().State(), Expedition::EState::Available);
}

}  // namespace

}  // namespace Corvane::Tarnwick
