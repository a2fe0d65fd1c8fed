/*
 * Runs the camp through crafting, hauling, hatching and saving, and compares the counts in its
 * storages with what is on show. Tests change state through the services, then let frames pass
 * before they look at the scene. Grant is used where only the finished level matters, while a
 * plain StartCraftProcess leaves the game to carry out the steps in between. A restart replaces
 * the whole game, so references into the camp have to be fetched again after it.
 */
#include "engine/navigation/nav_surface.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/dinos/tamed_dino.h"
#include "game/base/parts/idle_spots.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/storages/storage_model.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/saves/craft_save.h"
#include "game/saves/storages_save.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

namespace {

class Crafting : public CampTest {
 protected:
  // Counts the children of all the storage's boxes, where each unit on show is one child.
  static int ModelsOnShow(Storage& storage) {
    size_t count = 0;
    for (ResourceBox* box : storage.Owner().FindAllInChildren<ResourceBox>())
      count += box->Owner().Children().size();
    return static_cast<int>(count);
  }

  // Needs a craft in progress whose recipe has that resource.
  static int Delivered(const std::string& resource) {
    return Crafts().GetCraftProcess()->FindEntry(Named(resource))->deliveredQuantity;
  }
  // Looks at the recipe's first resource only, so that has to be the one under test.
  static int Cost(const std::string& level) {
    return Level(level)->GetCraftRecipe().resources.front().quantity;
  }
  static bool IsEggOnShow() { return Camp().GetDinoStall().Owner().FindChild("Egg")->IsActive(); }
};

TEST_F(Crafting, ARestartAtAnyStepOfAHaulKeepsEveryUnitAndWhatIsOwedCannotBeSpent) {
  // The 3 spare units are all that may be spent while the tent is owed the rest.
  const int stock = Cost("Tent#1") + 3;
  StorageOf("Wood").Add(stock);
  Crafts().StartCraftProcess(Level("Tent#1"));

  // Each condition catches the haul one step further on: wood claimed, wood taken off the pile,
  // wood delivered, and at last the work itself.
  const std::function<bool()> steps[] = {
      [] { return StorageOf("Wood").UnclaimedQuantity() < StorageOf("Wood").Quantity(); },
      [] { return StorageOf("Wood").DisplayQuantity() < StorageOf("Wood").Quantity(); },
      [] { return Delivered("Wood") > 0; },
      [] { return Crafts().GetCraftProcess()->State() == CraftState::Crafting; },
  };
  for (const auto& isReached : steps) {
    ASSERT_TRUE(game->RunUntil(isReached, 60));
    EXPECT_EQ(StorageOf("Wood").SpendableQuantity(), 3);
    Restart();
    ASSERT_TRUE(Crafts().HasCraftProcess());
    // Wood in a pawn's hands still belongs to the storage's quantity, so the sum holds at every
    // step. With a cost of 5 the stock is 8, and after 2 are delivered 6 must remain.
    EXPECT_EQ(StorageOf("Wood").Quantity() + Delivered("Wood"), stock);
  }

  ASSERT_TRUE(game->RunUntil([] { return Crafts().IsLevelCrafted(Level("Tent#1")); }, 60));
  Restart();
  EXPECT_FALSE(Crafts().HasCraftProcess());
  EXPECT_TRUE(Crafts().IsLevelCrafted(Level("Tent#1")));
  EXPECT_EQ(StorageOf("Wood").Quantity(), 3);
}

TEST_F(Crafting, AStorageShowsWhatIsInItAndTakesBackWhatWasNotHauled) {
  Storage& wood = StorageOf("Wood");
  wood.Add(10);
  wood.Claim(4);
  wood.Claim(3);
  wood.Loan(4);
  wood.ClaimDelivery(2);
  game->Step();
  // Of 10 units 4 are on loan, which leaves 6 on show; the 3 that are merely claimed stay visible.
  // The 2 announced units already take up room, hence the 12 below.
  EXPECT_EQ(ModelsOnShow(wood), 6);
  EXPECT_EQ(wood.DeliveryDeficit(), wood.Capacity() - 12);

  // Cancelling the loan also gives up its claim: only the other claim of 3 is cancelled
  // separately, yet all 10 must be unclaimed afterwards.
  wood.CancelLoan(4);
  wood.CancelClaim(3);
  wood.CancelDelivery(2);
  Grant({"WoodStorage#2"});
  game->Step();
  EXPECT_EQ(ModelsOnShow(wood), 10);
  EXPECT_EQ(wood.UnclaimedQuantity(), 10);
  EXPECT_EQ(wood.DeliveryDeficit(), wood.Capacity() - 10);
  EXPECT_EQ(StorageOf("Water").DeliveryDeficit(), 0);
}

TEST_F(Crafting, AResumedIncubationTakesNoSecondEggAndAHatchedOneIsGone) {
  Grant({"DinoStall#1"});
  // The stall alone is not enough; a dinosaur is on offer only once there is an egg.
  EXPECT_FALSE(Crafts().IsLevelAvailable(Level("Iguanodon#1")));
  Camp().GetDinoStall().AddEgg();
  Camp().GetDinoStall().AddEgg();
  EXPECT_EQ(Crafts().GetCountAvailableDinoCrafts(), 1);
  Crafts().StartCraftProcess(Level("Iguanodon#1"));
  Restart();

  // The craft goes on from the save, with the dinosaur present but hidden until it hatches.
  DinoStall& stall = Camp().GetDinoStall();
  const Object& dino = stall.GetDinoSlot(Level("Iguanodon#1")->Craftable())->TamedDino().Owner();
  EXPECT_FALSE(dino.IsActive());
  ASSERT_TRUE(game->RunUntil([] { return !Crafts().HasCraftProcess(); }, 60));
  EXPECT_TRUE(dino.IsActive());
  // Two eggs came in and one was used. Had the resumed craft taken another, 0 would be left.
  EXPECT_EQ(stall.EggQuantity(), 1);
  // The remaining egg is in stock but not on show, since the model appears only during an
  // incubation.
  EXPECT_FALSE(IsEggOnShow());

  Crafts().StartCraftProcess(Level("Parasaurolophus#1"));
  EXPECT_TRUE(IsEggOnShow());
  ASSERT_TRUE(game->RunUntil([] { return !Crafts().HasCraftProcess(); }, 60));
  EXPECT_FALSE(IsEggOnShow());
}

TEST_F(Crafting, KeysAndTowerPartsOnLoanAreStillSaved) {
  Camp().GetKeysStorage().Add(Named("CarKey"));
  Camp().GetKeysStorage().Loan(Named("CarKey"));
  RadioTowerStorage& parts = Camp().GetRadioTower().GetStorage();
  const Object& coil = *Camp().GetRadioTower().Owner().FindChild("Parts/TowerCoil");
  parts.ApplyDelivery(parts.ClaimDelivery(Named("TowerCoil"), 1));
  // A claimed part stays visible on the tower but no longer counts as available; only the loan
  // hides it.
  const Promise<Resource> claim = parts.Claim(Named("TowerCoil"), 1);
  EXPECT_TRUE(coil.IsActive());
  EXPECT_EQ(Camp().GetResourcesQuantity(Named("TowerCoil")), 0);
  parts.Loan(claim);
  EXPECT_FALSE(coil.IsActive());
  parts.CancelLoan(claim);
  EXPECT_TRUE(coil.IsActive());
  EXPECT_EQ(Camp().GetResourcesQuantity(Named("TowerCoil")), 1);
  // Left on loan on purpose, so that the restart has to bring the part back.
  parts.Loan(parts.Claim(Named("TowerCoil"), 1));

  Restart();
  EXPECT_EQ(Camp().GetKeysStorage().GetDisplayQuantity(Named("CarKey")), 1);
  EXPECT_EQ(Camp().GetResourcesQuantity(Named("TowerCoil")), 1);
}

TEST_F(Crafting, TheTowersBillboardShowsItsProgressBetweenItsCrafts) {
  // Lets half a second pass first, so that the billboard can follow the latest change.
  const auto shows = [&](const std::string& text) {
    game->Run(0.5);
    return std::ranges::count(game->Texts(), text) > 0;
  };
  Get<LevelCamera>().MoveTo(Camp().GetRadioTower().Position(), 0.1f);
  // The progress appears only with the solar panel, hides during a tower craft, and is gone for
  // good at the third level.
  EXPECT_FALSE(shows("0/3"));
  Grant({"SolarPanel#1"});
  EXPECT_TRUE(shows("0/3"));
  Crafts().StartCraftProcess(Level("RadioTower#1"), CraftState::Crafting);
  EXPECT_FALSE(shows("0/3"));
  ASSERT_TRUE(game->RunUntil([] { return !Crafts().HasCraftProcess(); }, 120));
  EXPECT_TRUE(shows("1/3"));
  Grant({"RadioTower#2", "RadioTower#3"});
  EXPECT_FALSE(shows("2/3") || shows("3/3"));
}

TEST_F(Crafting, ImpossibleSavedValuesAreLoggedAndClamped) {
  // Four values are out of range, and each must give one error: level 99, level -1, 1000 delivered
  // wood and 7 keys of one kind.
  RestartWith([] {
    CraftSave& crafts = Get<CraftSave>();
    crafts.craftedLevels.push_back({Level("Gym#1")->Craftable(), 99});
    crafts.craftedLevels.push_back({Level("Workbench#1")->Craftable(), -1});
    crafts.craftProcess = {true, Level("Tent#1"), CraftState::Packing, {{Named("Wood"), 1000}}};
    Get<StoragesSave>().SetResourceQuantity(Named("CarKey"), 7);
  });
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(4));

  EXPECT_TRUE(Crafts().IsCraftableComplete(Level("Gym#1")->Craftable()));
  EXPECT_FALSE(Crafts().IsLevelCrafted(Level("Workbench#1")));
  EXPECT_EQ(Camp().GetKeysStorage().GetUnclaimedQuantity(Named("CarKey")), 1);
  ASSERT_TRUE(Crafts().HasCraftProcess());
  // The delivered wood is cut down to the tent's price, so nothing is owed and the whole stock can
  // be spent.
  EXPECT_EQ(Crafts().GetOwedQuantity(Named("Wood")), 0);
  EXPECT_EQ(StorageOf("Wood").SpendableQuantity(), StorageOf("Wood").Quantity());
  EXPECT_TRUE(game->RunUntil([] { return Crafts().IsLevelCrafted(Level("Tent#1")); }, 60));
}

TEST_F(Crafting, TheIdleRingGrowsAndGivesNoSpotTwice) {
  IdleSpots& ring = Camp().GetIdleSpots();
  std::vector<IdleSpots::Spot*> claimed;
  for (int i = 0; i < 20; ++i) {
    IdleSpots::Spot* spot = &ring.ClaimIdleSpot();
    EXPECT_THAT(claimed, testing::Not(testing::Contains(spot)));
    claimed.push_back(spot);
  }
  // With two spots free, the one asked for by its own position comes first. The same question
  // again must give the other, since the nearest is now taken.
  claimed[3]->Unclaim();
  claimed[7]->Unclaim();
  EXPECT_EQ(&ring.ClaimClosestIdleSpot(claimed[7]->Position()), claimed[7]);
  EXPECT_EQ(&ring.ClaimClosestIdleSpot(claimed[7]->Position()), claimed[3]);
}

TEST_F(Crafting, EveryWorkPointOfTheFinishedCampCanBeWalkedTo) {
  std::vector<const ACraftable*> craftables = Crafts().GetCraftList().list;
  std::ranges::copy(Crafts().DinoCraftList().list, std::back_inserter(craftables));
  for (const ACraftable* craftable : craftables) {
    // Goes straight to each last level, without the ones before it.
    Crafts().StartCraftProcess(craftable->Levels().back(), CraftState::Crafting);
    // The copied pointer keeps the process alive while AddWork finishes it.
    std::shared_ptr(Crafts().GetCraftProcess())->AddWork(1e6f);
  }
  game->Step();

  Camp().Owner().Visit(Among::Active, [](Object& object) {
    // Points above the ground, even slightly, are left out; the rest are picked by the end of
    // their names, so a new work point is covered only if it is named in the same way.
    const bool isOnTheGround = object.Position().y == 0;
    if (!isOnTheGround || !(object.name.ends_with(" Point") || object.name.ends_with(" Bay"))) return;
    EXPECT_TRUE(FindInScenes<NavSurface>()->CanReach(Camp().PawnSpawnPoint().Position(), object.Position()))
        << object.Path();
  });
}

}  // namespace

}  // namespace Corvane::Tarnwick
