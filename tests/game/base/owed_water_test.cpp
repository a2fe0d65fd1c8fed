/*
 * Checks that water owed to a running craft cannot pay for an expedition, and that the button goes
 * by what can be spent and not by the stock. The same stock is tried one unit short and then with
 * that unit added.
 */
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/foundation/settings/expedition_settings.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using OwedWater = CampTest;

TEST_F(OwedWater, CannotPayForAnExpeditionAndItsButtonSaysSo) {
  Grant({"WaterStorage#2", "DinoStall#1", "Parasaurolophus#1"});
  Expedition& expedition = Camp().GetExpedition();
  const int price = Get<ExpeditionSettings>().price;
  // The farm also waits for wood and steel, so it goes on owing its water.
  Crafts().StartCraftProcess(Level("ChickenFarm#1"));
  const int owed = Crafts().GetOwedQuantity(Named("Water"));
  ASSERT_GT(owed, 0);
  Storage& water = StorageOf("Water");
  // With 10 owed and a price of 5 this adds 14, of which 4 can be spent.
  water.Add(owed + price - 1);

  game->TouchObject(expedition.Dino().Owner().name);
  game->Run(0.5);
  EXPECT_FALSE(game->HasButton("Send"));
  Press("CannotSend");
  EXPECT_EQ(expedition.State(), Expedition::EState::Available);
  // Water may have been hauled to the farm meanwhile, so the delivered part is counted too.
  EXPECT_EQ(water.Quantity() + Crafts().GetCraftProcess()->FindEntry(Named("Water"))->deliveredQuantity,
            owed + price - 1);

  water.Add(1);
  game->Run(0.5);
  EXPECT_TRUE(game->HasButton("Send"));
  Press("Send");
  EXPECT_NE(expedition.State(), Expedition::EState::Available);
  EXPECT_EQ(Camp().GetSpendableQuantity(Named("Water")), 0);
  EXPECT_GE(water.DisplayQuantity(), 0);
}

}  // namespace
}  // namespace Corvane::Tarnwick
