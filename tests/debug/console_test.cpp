/*
 * Types console commands into a running camp and checks both the replies and their effect on the
 * game. Commands that are understood but refused answer with a plain reply, while lines that
 * cannot be run come back with the "error: " prefix that Type() adds.
 */
#include "game/base/airdrops/airplane.h"
#include "game/base/dinos/dino_stall.h"
#include "game/economy/ads/interstitials_service.h"
#include "tests/debug/debug_test.h"

namespace Corvane::Tarnwick {
namespace {

using ConsoleTest = DebugTest;

TEST_F(ConsoleTest, StoragesTakeOnlyWhatFits) {
  EXPECT_EQ(Type("storage.water.add 1"), "Water not added, storage not crafted");
  EXPECT_EQ(Type("storage.egg.add"), "egg not added, DinoStall not crafted");

  // Wood is not granted, since its storage is there from the start.
  Grant({"SteelStorage#1", "FoodStorage#1", "WaterStorage#1", "DinoStall#1"});
  const std::pair<std::string, std::string> cases[] = {{"storage.wood.add ", "Wood"},
                                                       {"storage.steel.add ", "Steel"},
                                                       {"storage.food.add ", "Food"},
                                                       {"storage.water.add ", "Water"}};
  for (const auto& [command, name] : cases) {
    // Read before the refused commands: adding exactly this much afterwards succeeds and leaves no
    // room, which shows that the refusals added nothing.
    const int room = StorageOf(name).Deficit();
    EXPECT_EQ(Type(command + "0"), "enter a quantity greater than zero");
    EXPECT_EQ(Type(command + std::to_string(room + 1)),
              name + " not added, there is not enough space in the storage");
    EXPECT_EQ(Type(command + std::to_string(room)), fmt::format("{} {} added", room, name));
    EXPECT_EQ(StorageOf(name).Deficit(), 0);
  }
  EXPECT_EQ(Type("storage.egg.add"), "egg added");
  EXPECT_EQ(Camp().GetDinoStall().EggQuantity(), 1);
}

TEST_F(ConsoleTest, ReachesTheAirplaneAndTheAdsAndRefusesBadLines) {
  Type("airdrop.launch");
  EXPECT_TRUE(game->RunUntil([] { return Get<Airplane>().InFlight(); }, 0.1));

  Type("ads.inters.set true");
  // The flag is the inverse of the argument: setting ads to true clears `skipAds`.
  EXPECT_FALSE(Get<InterstitialsService>().skipAds);
  Type("ads.inters.set false");
  EXPECT_TRUE(Get<InterstitialsService>().skipAds);

  // In turn: an unknown command, a missing argument, one too many, a number one above the largest
  // 32-bit int, and a word that is no boolean.
  for (const char* line : {"dance", "storage.wood.add", "storage.wood.add 1 2", "storage.wood.add 2147483648",
                           "ads.inters.set maybe"}) {
    EXPECT_THAT(Type(line), testing::StartsWith("error: ")) << line;
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
