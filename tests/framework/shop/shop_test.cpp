/*
 * Tests the shop on assets that the fixture writes itself, with a clock that the tests set. Launch
 * starts the game at a given minute and finds the one item, BuyAt purchases at given minutes, and
 * StackAt moves the clock, runs a frame and reads the stock. Stock lives in Preferences between
 * starts, so a test can close the game, alter what was stored and launch again.
 */
#include "framework/shop/shop.h"

#include "engine/storage/preferences.h"
#include "framework/shop/buyer.h"
#include "framework/shop/shop_installer.h"
#include "framework/shop/shop_item_types.h"
#include "framework/shop/shop_items_storage.h"
#include "tests/framework/installed_modules_test.h"

namespace Corvane::Shops {
namespace {

using namespace testing;

struct Coins : Currency {
  FIELDS(Coins, (Currency), (), ());
};

struct Shells : Currency {
  FIELDS(Shells, (Currency), (), ());
};

struct Journal {
  std::vector<std::string> lines;
};

struct Snack : ShopItem {
  void Init(Journal& given) { journal = &given; }
  // The reward runs before the count goes up, so the first purchase reports 0.
  void BoughtSucceeded() override { journal->lines.push_back(fmt::format("reward after {}", BoughtCount())); }
  void BoughtFailed() override { journal->lines.push_back("failed"); }

  Journal* journal = nullptr;

  FIELDS(Snack, (ShopItem), (), ());
};

// Accepts every item and succeeds at once. No buyer is bound for Shells, which the test of the
// second pricing relies on.
struct CoinBuyer : Buyer<Coins> {
  void Buy(ShopItem& item) override { OnItemBoughtSucceeded(item); }
  bool CanBuy(const ShopItem&) override { return true; }
};

struct Till : Component {
  FIELDS(Till, (Component), (), ());
};

constexpr std::string_view kThreeForCoins = R"({"currency": "Shop/Currencies/Coins", "price": 50,
  "limitedQuantity": true, "maxStack": 3, "minutesToReload": 10})";

class ShopTest : public InstalledModulesTest {
 protected:
  ShopTest() {
    // Leaves the authored assets as the only ones, and must be set before Launch restarts the
    // engine.
    withShippedAssets = false;
    Author("Shop/Currencies/Coins", R"({"$type": "Coins", "name": "$"})");
    Author("Shop/Currencies/Shells", R"({"$type": "Shells"})");
    AuthorSnack(kThreeForCoins);
  }

  void AuthorSnack(std::string_view pricings, const std::string& file = "Snack") {
    Author("Shop/Items/" + file,
           fmt::format(R"({{"$type": "Snack", "id": "snack", "pricings": [{}]}})", pricings));
  }

  void Launch(double minute = 0) {
    Reopen();
    // Set before Initialize, so that stored stock is brought up to this minute as the shop starts.
    engine->clock.realSeconds = minute * 60;
    Types().Add<Coins>();
    Types().Add<Shells>();
    AddShopItemType<Snack>(Types());
    Install<ShopInstaller>();
    container->Bind<CoinBuyer, IBuyer>();
    container->Bind<Journal>();
    Initialize();
    item = The<ShopItemsStorage>().ItemFor("snack");
  }

  // Minutes are points on the clock and not gaps: {0, 1, 2} buys one minute apart.
  void BuyAt(std::initializer_list<double> minutes) {
    for (const double minute : minutes) {
      StackAt(minute);
      The<IShop>().Buy(*item);
    }
  }

  int StackAt(double minute) {
    engine->clock.realSeconds = minute * 60;
    Step();
    return item->Pricings().front().CurrentStack();
  }

  ShopItem* item = nullptr;
};

TEST_F(ShopTest, EveryPurchaseRestartsTheRefillWhichAddsOneUnitAtATime) {
  Launch();
  EXPECT_EQ(item->CurrentCurrency()->GetPriceTextFor(*item), "$50");
  BuyAt({0, 1, 2});
  EXPECT_THAT(The<Journal>().lines, ElementsAre("reward after 0", "reward after 1", "reward after 2"));

  // The last purchase, at minute 2, restarted the ten-minute refill, so a unit is due at 12. At
  // 11.9 a tenth of a minute is left, the 6 seconds below.
  EXPECT_EQ(StackAt(11.9), 0);
  EXPECT_FALSE(item->Available());
  EXPECT_NEAR(item->ReloadingPricing()->NextStackAvailableAt(), 6, 0.1);
  EXPECT_EQ(StackAt(12.1), 1);
  EXPECT_TRUE(item->Available());
  // A leap of hundreds of minutes in a running game adds one unit, and the next refill counts from
  // there.
  EXPECT_EQ(StackAt(500), 2);
  EXPECT_EQ(StackAt(501), 2);
}

TEST_F(ShopTest, StacksOutliveAKillAndCatchUpWithTheTimeAway) {
  Launch();
  BuyAt({0, 0, 0});
  Step();
  const std::string atTheKill = data.Read(Preferences::kFileName);

  const struct {
    double minute;
    int stack;
    double nextUnitMinute;
  } cases[] = {{5, 0, 10}, {22, 2, 30}};
  for (const auto& [minute, stack, nextUnitMinute] : cases) {
    Close();
    // Puts back the file as it was before Close, so nothing stored by the orderly shutdown
    // survives, as after a kill.
    data.Write(Preferences::kFileName, atTheKill);
    Launch(minute);
    EXPECT_EQ(item->BoughtCount(), 3);
    EXPECT_EQ(item->Available(), stack > 0);
    // Unlike a leap while running, time away pays out every unit due. From 0 at minute 0, minute
    // 22 has passed the refills at 10 and 20, which gives 2, and the third comes at 30.
    EXPECT_EQ(StackAt(nextUnitMinute - 0.1), stack);
    EXPECT_EQ(StackAt(nextUnitMinute + 0.1), stack + 1);
  }
}

TEST_F(ShopTest, TeardownDoesNotStoreTheFullStacksItLeaves) {
  Launch();
  BuyAt({0});
  container->Dispose();
  Launch();
  // One of three was bought, so a 3 here would mean that teardown had stored the full stack.
  EXPECT_EQ(StackAt(1), 2);
}

TEST_F(ShopTest, UnusableStoredStateIsReplacedByTheAssets) {
  const auto stored = [](std::string_view stack, std::string_view time = "2030-01-01T00:00:00+00:00") {
    return fmt::format(
        R"([{{"CurrentStack": {0}, "Available": true, "LastBoughtTime": "{1}", "NextStackTime": "{1}"}}])",
        stack, time);
  };
  // Each text breaks one expectation: 4 exceeds the maximum of 3, 0 contradicts Available, and
  // "[]" has no entry for the one pricing.
  for (const std::string& text :
       {std::string("[{"), std::string("[]"), std::string("7"), stored("4"), stored("0"), stored("1e99"),
        stored("1", "soon"), std::string(100'000, '[')}) {
    SCOPED_TRACE(text.substr(0, 40));
    Launch();
    // Disposed before the text is set, so that teardown cannot write over it.
    container->Dispose();
    Preferences::Current().Set("snack", text);
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("The stored pricings of snack")));
    EXPECT_EQ(StackAt(0), 3);
  }
}

TEST_F(ShopTest, PurchaseThatLostTheLastUnitFails) {
  Launch();
  BuyAt({0, 0, 0});
  int failures = 0;
  const Connection counting = The<SignalBus>().Subscribe<ItemBoughtFailed>([&] { ++failures; });

  // Goes round the shop: the buyer reports a success although no unit is left, and the item must
  // turn that into a failure without a reward count.
  The<IBuyer>().Buy(*item);
  The<IShop>().Buy(*item);

  EXPECT_EQ(failures, 1);
  EXPECT_EQ(item->BoughtCount(), 3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no pricing is available")));
}

TEST_F(ShopTest, RelaysMakeTheirCallsUntilTheyAreDestroyed) {
  Launch();
  std::vector<std::string> calls;
  Types().Add<Till>().Method("Ring", [&](Till&) { calls.push_back("ring"); }).Method("Buzz", [&](Till&) {
    calls.push_back("buzz");
  });
  Object& till = LoadScene(R"({"Till": {},
    "ItemBoughtSucceededAction": {"shopItem": "Shop/Items/Snack", "onItemBoughtSucceeded": ["Till.Ring"]},
    "ItemBoughtFailedAction": {"shopItem": "Shop/Items/Snack", "onItemBoughtFailed": ["Till.Buzz"]}})",
                           "Till");
  BuyAt({0});
  item->OnItemBoughtFailed();
  till.Destroy();
  // This purchase still has stock, so only the destroyed relay explains the missing second "ring".
  BuyAt({0});

  EXPECT_THAT(calls, ElementsAre("ring", "buzz"));
}

TEST_F(ShopTest, ExhaustedPricingGivesWayToTheNext) {
  AuthorSnack(std::string(kThreeForCoins) + R"(, {"currency": "Shop/Currencies/Shells"})");
  Launch();
  // Three purchases empty the coin pricing, and the fourth falls to Shells, which nobody accepts.
  BuyAt({0, 0, 0, 0});

  EXPECT_EQ(item->CurrentCurrency(), &The<Shells>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no buyer accepts Shells")));
}

TEST_F(ShopTest, RepeatedIdStopsTheStart) {
  AuthorSnack(kThreeForCoins, "Twin");
  EXPECT_THROW(Launch(), DataError);
}

}  // namespace
}  // namespace Corvane::Shops
