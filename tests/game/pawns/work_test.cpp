/*
 * Runs whole jobs in a running game and checks what they leave behind: resources neither made nor
 * lost, tools and mounts back in their places, pawns free again. A test grants levels, gives
 * orders by object name, advances the game until a condition holds or a time limit passes, and
 * then compares quantities. The tests of the last fixture run twice through one parameter, once
 * undisturbed and once with commands cut off repeatedly. Many tests end by waiting for the game to
 * settle, so that a job left hanging shows.
 */
#include "engine/animation/animator.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/parts/workbench.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/tools/ft_math.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/objects/building.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/resource_container.h"
#include "game/world/world.h"
#include "tests/drive/checks/ledger.h"
#include "tests/game/pawns/pawns_game.h"

namespace Corvane::Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PawnsAtWork : public PawnsGame {
 protected:
  static bool IsAnimated(const Pawn& pawn, std::string_view parameter) {
    return pawn.Owner().FindInChildren<Animator>()->GetBool(parameter);
  }

  // The cosine of the angle between the pawn's heading and the point, on the ground plane, must
  // exceed 0.98, which allows about 11 degrees either way.
  static bool IsFacing(const Pawn& pawn, Vec3 point) {
    return glm::dot(pawn.Owner().Forward(), FtMath::DirectionXZ(pawn.Position(), point)) > 0.98f;
  }

  // A free slot counts as the tool being there. The test of a vanishing target relies on this
  // turning false within two steps of the order.
  static bool IsOnTheBench(const std::string& level) {
    return Camp().GetWorkbench().GetInstrumentSlot(Level(level)->Craftable())->IsFree();
  }

  static bool IsInTheStall(const std::string& level) {
    return Camp().GetDinoStall().GetDinoSlot(Level(level)->Craftable())->IsFree();
  }

  static bool IsCrafted(const std::string& level) { return Crafts().IsLevelCrafted(Level(level)); }

  /// All the wood of "Sticks" as a save would count it, once that pile is open.
  static int SavedWood() {
    // Null when no craft runs, and then delivered wood counts as zero. While one runs, its recipe
    // must contain wood, since the entry found is dereferenced.
    const auto& process = Crafts().GetCraftProcess();
    return StorageOf("Wood").Quantity() + OnTheGround("Wood") +
           (process ? process->FindEntry(Named("Wood"))->deliveredQuantity : 0);
  }
};

TEST_F(PawnsAtWork, SeveralSpillAPileOnceAndFillTheStorageToTheBrim) {
  Grant({"Tent#2"});
  Order("Sticks");
  ASSERT_TRUE(game->RunUntil([] { return InCity<Pile>("Sticks").IsOpen(); }, 60));

  Storage& wood = StorageOf("Wood");
  ASSERT_LT(wood.Capacity(), 30);
  ASSERT_TRUE(game->RunUntil(
      [&] {
        // Checked at every step, also while wood is in somebody's arms, so a unit being carried
        // has to stay in one of the three counts.
        EXPECT_EQ(SavedWood(), 30);
        EXPECT_GE(wood.DeliveryDeficit(), 0);
        for (const Ref<Pawn>& pawn : AllPawns())
          EXPECT_EQ(IsAnimated(*pawn, "isCarrying"), pawn->GetInventory().IsLoaded());
        // A failed expectation ends the wait at once, or it would be repeated at each step up to
        // the time limit.
        return HasFailure() || wood.Deficit() == 0;
      },
      120));
  EXPECT_TRUE(Settles());
}

TEST_F(PawnsAtWork, RestartsWithALoadInTheArmsNeitherMakeNorLoseAUnit) {
  // With more than one item in the arms, a restart that dropped or doubled the load would shift
  // the sum away from 30.
  const auto restartWhileCarrying = [&] {
    ASSERT_TRUE(game->RunUntil([] { return FirstPawn().GetInventory().ItemsCount() > 1; }, 60));
    Restart();
    EXPECT_EQ(SavedWood(), 30);
  };
  Order("Sticks");
  restartWhileCarrying();
  ASSERT_TRUE(Settles(600));

  Crafts().StartCraftProcess(Level("Tent#1"));
  restartWhileCarrying();
  // The two sides differ by the delivered units, so this waits until part of the recipe has
  // reached the craft, and the next restart finds it partly packed.
  ASSERT_TRUE(
      game->RunUntil([] { return SavedWood() > StorageOf("Wood").Quantity() + OnTheGround("Wood"); }, 60));
  restartWhileCarrying();
  EXPECT_TRUE(game->RunUntil([] { return IsCrafted("Tent#1"); }, 60));
}

TEST_F(PawnsAtWork, ARestartInTheMiddleOfAHarvestSpillsNoRaptorTwice) {
  Grant({"DinoStall#1", "Pachycephalosaur#1"});
  Order("Flock");
  // Five is half of the flock's ten, so the restart comes with one raptor harvested and one left.
  ASSERT_TRUE(game->RunUntil([] { return OnTheGround("Food") == 5; }, 120));
  const Ledger before = Bookkeeper().Read();
  Restart();
  EXPECT_EQ(Bookkeeper().Read(), before);
  EXPECT_FALSE(InCity<DinoFlock>("Flock").WasHunted()) << "The raptor left is on guard again";
  Order("Flock");
  ASSERT_TRUE(game->RunUntil([] { return InCity<DinoFlock>("Flock").WasHarvested(); }, 120));
  // Spilling the first raptor again would make this 15.
  EXPECT_EQ(OnTheGround("Food"), 10);
}

TEST_F(PawnsAtWork, AToolServesEveryJobThatWantsItBeforeItGoesBack) {
  Grant({"Tent#1", "Workbench#1", "Chainsaw#1"});
  Order("Log");
  Order("Second log");
  const auto holdsTool = [](const Ref<Pawn>& pawn) { return pawn->GetEquipment().IsEquipped(); };
  ASSERT_TRUE(game->RunUntil([&] { return std::ranges::any_of(AllPawns(), holdsTool); }, 30));
  const Pawn& sawyer = **std::ranges::find_if(AllPawns(), holdsTool);

  ASSERT_TRUE(game->RunUntil([&] { return IsAnimated(sawyer, "isGrinding"); }, 30));
  EXPECT_TRUE(IsFacing(sawyer, InCity<Pile>("Log").Center()));
  Grant({"Chainsaw#2"});
  EXPECT_FALSE(Camp().GetWorkbench().Owner().FindChild("Chainsaw Holder")->IsActiveSelf())
      << "an upgrade must not put a second one on the bench";
  // Stops at whichever comes first, the second log open or the tool given up. The checks below
  // then tell the two apart.
  EXPECT_TRUE(game->RunUntil(
      [&] { return InCity<Pile>("Second log").IsOpen() || !sawyer.GetEquipment().IsEquipped(); }, 60));
  EXPECT_EQ(std::ranges::count_if(AllPawns(), holdsTool), 1);
  EXPECT_TRUE(InCity<Pile>("Second log").IsOpen());
  EXPECT_TRUE(Settles());
  EXPECT_TRUE(IsOnTheBench("Chainsaw#1"));
}

TEST_F(PawnsAtWork, OneWhoseTargetGoesTurnsBackAndFreesTheTool) {
  Grant({"Workbench#1", "Chainsaw#1"});
  ASSERT_TRUE(Settles());
  Order("Log");
  game->Step(2);
  ASSERT_FALSE(IsOnTheBench("Chainsaw#1"));
  InCity<Pile>("Log").Remove();
  game->Step(3);
  EXPECT_TRUE(IsOnTheBench("Chainsaw#1"));

  // The same with the tool already in hand and the pawn half a second under way, and with the
  // object destroyed instead of removed.
  Order("Second log");
  ASSERT_TRUE(game->RunUntil([] { return FirstPawn().GetEquipment().IsEquipped(); }));
  game->Run(0.5);
  InCity<Pile>("Second log").Owner().Destroy();
  game->Step(4);
  EXPECT_FALSE(FirstPawn().IsMoving());
  EXPECT_TRUE(Settles());
  EXPECT_EQ(OnTheGround("Wood") + StorageOf("Wood").Quantity(), 0);
}

TEST_F(PawnsAtWork, AnOrderWaitsForNoMoreThanTheTripOrPortionInHand) {
  Grant({"Workbench#1", "Grinder#1", "FoodStorage#1"});
  KeysStorage& keys = Camp().GetKeysStorage();
  const ResourceContainer& shelf = InCity<LockedShelf>("Shelf").GetContainer();
  Order("Shelf");
  ASSERT_TRUE(game->RunUntil([] { return IsAnimated(FirstPawn(), "isLooting"); }, 90));
  EXPECT_TRUE(IsFacing(FirstPawn(), InCity<LockedShelf>("Shelf").Position()));

  Order("Key");
  ASSERT_TRUE(game->RunUntil([&] { return keys.GetUnclaimedQuantity(Named("CarKey")) == 1; }, 30));
  // The key interrupts the looting after one portion: of the shelf's 20 units exactly one portion
  // is gone when the key is home.
  EXPECT_EQ(shelf.Count(Named("Food"), false), 20 - FirstPawn().GetInventory().MaxLootingWeight());

  ASSERT_TRUE(game->RunUntil([] { return FirstPawn().GetInventory().IsLoaded(); }, 30));
  Order("Gate");
  ASSERT_TRUE(game->RunUntil([] { return InCity<Obstacle>("Gate").IsOpen(); }, 60));
  // More than one load here would mean that the pawn made another trip before it went to the gate.
  EXPECT_LE(StorageOf("Food").Quantity(), FirstPawn().GetInventory().MaxWeight());
}

TEST_F(PawnsAtWork, BetweenAPileAndTheNextOrderComesOneLoadHome) {
  Grant({"Workbench#1", "Grinder#1"});
  Order("Sticks");
  Order("Shelf");
  ASSERT_TRUE(game->RunUntil([] { return InCity<LockedShelf>("Shelf").IsOpen(); }, 120));
  // Exactly one load: none would mean that the wood was left behind, two that the shelf was kept
  // waiting.
  EXPECT_EQ(StorageOf("Wood").Quantity(), FirstPawn().GetInventory().MaxWeight());
}

TEST_F(PawnsAtWork, TheStoragesFillSideBySide) {
  Grant({"SteelStorage#1"});
  for (const char* resource : {"Wood", "Steel"})
    Get<World>().GetPickables().BurstSpawn(Named(resource), 15, {0, 0, 26}, 1);
  ASSERT_TRUE(game->RunUntil(
      [] {
        EXPECT_LE(std::abs(StorageOf("Wood").Quantity() - StorageOf("Steel").Quantity()),
                  FirstPawn().GetInventory().MaxWeight());
        return HasFailure() || OnTheGround("Wood") + OnTheGround("Steel") == 0;
      },
      240));
}

TEST_F(PawnsAtWork, ACraftThatLacksItsRecipeLeavesThemFreeToGatherIt) {
  StorageOf("Wood").Add(2);
  Crafts().StartCraftProcess(Level("Tent#1"));
  Order("Sticks");
  // A negative display quantity also ends the wait, and the check below then fails without running
  // out the 200 seconds.
  ASSERT_TRUE(
      game->RunUntil([] { return IsCrafted("Tent#1") || StorageOf("Wood").DisplayQuantity() < 0; }, 200));
  EXPECT_TRUE(IsCrafted("Tent#1"));
}

TEST_F(PawnsAtWork, AFailedCommandIsLoggedAndItsPawnGoesOn) {
  Grant({"DinoStall#1", "Pachycephalosaur#1"});
  Order("Misfit");
  ASSERT_TRUE(game->RunUntil([&] { return !game->Errors().empty(); }, 60));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Command does not support Pachycephalosaur")));
  EXPECT_EQ(FirstPawn().Brain().CurrentState(), PawnBrain::State::Idling);

  InCity<Pile>("Misfit").Remove();
  EXPECT_TRUE(Settles());
  EXPECT_TRUE(IsInTheStall("Pachycephalosaur#1"));
}

TEST_F(PawnsAtWork, QuittingWithEveryKindOfJobUnderWayIsClean) {
  Grant({"Tent#5", "Workbench#1", "Chainsaw#1", "WaterStorage#1", "DinoStall#1", "Iguanodon#1",
         "Pachycephalosaur#1", "Parasaurolophus#1"});
  ASSERT_TRUE(Settles());
  StorageOf("Water").Add(StorageOf("Water").Capacity());
  Camp().GetExpedition().Dino().ReceiveRaycast();
  game->Run(0.5);
  game->Press("Send");
  for (const char* job : {"Log", "Thicket", "Flock", "Egg"}) Order(job);
  // Three pawns mounted at the same moment show that the jobs really overlap when the restart cuts
  // them off.
  ASSERT_TRUE(game->RunUntil([] { return std::ranges::count_if(AllPawns(), &Pawn::IsMountDino) == 3; }, 20));

  const size_t pawnCount = AllPawns().size();
  Restart();
  EXPECT_EQ(AllPawns().size(), pawnCount);
  EXPECT_TRUE(Settles());
}

TEST_F(PawnsAtWork, ACrowdAtOneStorageNeverJams) {
  Grant({"Tent#5", "WoodStorage#4"});
  Get<Reinforcement>().Summon();
  Storage& wood = StorageOf("Wood");
  Get<World>().GetPickables().BurstSpawn(Named("Wood"), wood.Capacity(), {0, 0, 24}, 0.8f);

  // The longest that a pawn has been running without getting anywhere.
  double longestStall = 0;
  // Matched to the pawns by index, so the list of pawns must keep its order and must not shrink
  // meanwhile.
  std::vector<std::pair<Vec3, double>> lastProgress(AllPawns().size());
  ASSERT_TRUE(game->RunUntil(
      [&] {
        for (size_t i = 0; i < lastProgress.size(); ++i) {
          const Pawn& pawn = *AllPawns()[i];
          auto& [place, seconds] = lastProgress[i];
          // Standing still, or getting more than 0.5 from the noted place, starts the count
          // afresh. Running in a small circle does not.
          if (!pawn.IsMoving() || glm::distance(pawn.Position(), place) > 0.5f)
            lastProgress[i] = {pawn.Position(), Time::Now()};
          longestStall = std::max(longestStall, Time::Now() - seconds);
        }
        return wood.Deficit() == 0;
      },
      150));
  EXPECT_LT(longestStall, 3);
}

/// Each job is done once in peace, and once with every command broken off again and again, each time a little
/// later, so that it is stopped in every one of its steps. Both must come to the same.
class EveryJob : public PawnsAtWork, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PawnsAtWork::SetUp();
    Grant({"Tent#1"});
  }

  // Waits in growing turns of 0.3, 0.345, 0.397 seconds and so on, so that the interruptions fall
  // at different steps of the job. A turn that ends without success breaks off the commands if the
  // parameter is set. The first turn of 45 seconds or more is the 37th, about 350 seconds in all,
  // and if that fails too the job counts as stuck.
  void Finish(const std::function<bool()>& isDone) {
    for (double seconds = 0.3; !game->RunUntil(isDone, seconds); seconds *= 1.15) {
      ASSERT_LT(seconds, 45) << "The job is stuck";
      if (GetParam()) BreakOffEveryCommand();
    }
    ASSERT_TRUE(Settles());
  }

 private:
  static void BreakOffEveryCommand() {
    for (const Ref<Pawn>& pawn : AllPawns()) {
      // No step runs between switching off and the checks, so breaking off has to empty the arms
      // and clear the poses at once.
      pawn->Brain().SetEnabled(false);
      EXPECT_FALSE(pawn->GetInventory().IsLoaded());
      for (const char* pose : {"isLooting", "isCrafting", "isGrinding"})
        EXPECT_FALSE(IsAnimated(*pawn, pose));
      pawn->Brain().SetEnabled(true);
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Pawns, EveryJob, testing::Bool(),
                         [](const auto& info) { return info.param ? "BrokenOff" : "InPeace"; });

TEST_P(EveryJob, OpensAShelfAndABuildingAndHaulsTheLoot) {
  Grant({"Workbench#1", "Grinder#1", "FoodStorage#2"});
  Order("Shelf");
  Order("Shop");
  // Twenty is all the food that the shelf holds, so together with the empty shelf and ground it
  // shows that no unit was lost or doubled.
  Finish([] { return InCity<Building>("Shop").IsOpen() && StorageOf("Food").Quantity() == 20; });
  EXPECT_TRUE(InCity<LockedShelf>("Shelf").GetContainer().IsEmpty());
  EXPECT_EQ(OnTheGround("Food"), 0);
  EXPECT_TRUE(IsOnTheBench("Grinder#1"));
}

TEST_P(EveryJob, BringsFindsHomeAndSpendsTheKey) {
  Base& base = Camp();
  const Resource* key = Named("CarKey");
  for (const char* find : {"Key", "Egg", "Coil"}) Order(find);
  const auto coils = [&] { return base.GetResourcesQuantity(Named("TowerCoil")); };
  // Asks for more than zero, not for one, so that a find brought home twice ends the wait and
  // fails below.
  Finish([&] { return coils() > 0 && base.GetDinoStall().EggQuantity() > 0; });
  EXPECT_EQ(coils(), 1);
  EXPECT_EQ(base.GetDinoStall().EggQuantity(), 1);
  ASSERT_EQ(base.GetKeysStorage().GetDisplayQuantity(key), 1);

  Order("Gate");
  Finish([] { return InCity<Obstacle>("Gate").IsFinishCloseAnimation(); });
  EXPECT_EQ(base.GetKeysStorage().GetUnclaimedQuantity(key), 0);
}

TEST_P(EveryJob, PacksACraftFromTheStoragesAndTheTowersParts) {
  Grant({"WoodStorage#4", "SteelStorage#4", "Backpack#3"});
  RadioTowerStorage& parts = Camp().GetRadioTower().GetStorage();
  for (const auto& [resource, quantity] : Level("RadioTower#1")->GetCraftRecipe().resources) {
    if (Storage* storage = Camp().GetStorageByResource(resource)) {
      // One more than the recipe, so that a craft which takes exactly its share leaves 1, and one
      // that packs twice cannot hide it.
      storage->Add(quantity + 1);
    } else {
      parts.ApplyDelivery(parts.ClaimDelivery(resource, quantity));
    }
  }
  Crafts().StartCraftProcess(Level("RadioTower#1"));
  Finish([] { return IsCrafted("RadioTower#1"); });
  EXPECT_EQ(StorageOf("Wood").Quantity(), 1);
  EXPECT_EQ(StorageOf("Steel").Quantity(), 1);
  EXPECT_TRUE(parts.IsEmpty());
}

TEST_P(EveryJob, HaulsFromTheAirdropTheExpeditionAndTheFarm) {
  Grant({"SteelStorage#1", "FoodStorage#1"});
  Base& base = Camp();
  AirdropContainerResources& airdrop = Get<World>().GetAirdropContainer()->GetContainer();
  const int room = StorageOf("Wood").Capacity();
  // Two more than fit, so the storage fills and 2 must stay in the drop.
  airdrop.AddDrop({{Named("Wood"), room + 2}});
  base.GetExpedition().GetStorage().AddPackage({{Named("Steel"), 7}});
  base.GetChickenFarm().GetStorage().Add(4);

  // Waits for wood alone; the steel and food are in by the checks below because Finish also lets
  // the game settle.
  Finish([&] { return StorageOf("Wood").Quantity() == room; });
  EXPECT_EQ(airdrop.Count(Named("Wood"), false), 2);
  EXPECT_EQ(airdrop.DisplayCount(Named("Wood")), 2);
  EXPECT_EQ(StorageOf("Steel").Quantity(), 7);
  EXPECT_EQ(StorageOf("Food").Quantity(), 4);
}

TEST_P(EveryJob, ClearsPilesFromTheSaddleAndStablesTheMounts) {
  Grant({"DinoStall#1", "Iguanodon#1", "Triceratops#1"});
  // Noted before any riding, to check that dismounting puts each pawn back under the same parent.
  const Object* home = FirstPawn().Owner().Parent();
  Order("Thicket");
  Order("Blocks");
  Finish([] { return InCity<Pile>("Thicket").IsOpen() && InCity<Pile>("Blocks").IsOpen(); });
  EXPECT_EQ(OnTheGround("Steel"), InCity<Pile>("Blocks").GetContainer().AllResources().front().RawCount());
  EXPECT_TRUE(IsInTheStall("Iguanodon#1"));
  EXPECT_TRUE(IsInTheStall("Triceratops#1"));
  for (const Ref<Pawn>& pawn : AllPawns()) EXPECT_EQ(pawn->Owner().Parent(), home);
}

TEST_P(EveryJob, FightsAFlockAndHarvestsEachRaptorOnce) {
  Grant({"DinoStall#1", "Pachycephalosaur#1"});
  Order("Flock");
  Finish([] { return InCity<DinoFlock>("Flock").WasHarvested(); });
  // Ten with and without interruptions: a harvest that starts over must not spill what it has
  // spilled already.
  EXPECT_EQ(OnTheGround("Food"), 10);
  EXPECT_TRUE(IsInTheStall("Pachycephalosaur#1"));
}

}  // namespace
}  // namespace Corvane::Tarnwick
