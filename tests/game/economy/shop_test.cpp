/*
 * Buys skins, supplies and currency packs and follows the offers that appear when the balance is
 * too low. A purchase that cannot be paid for announces a pack that covers the shortfall; once the
 * pack is bought, by currency or by an ad, the item that was wanted is bought too. Many tests
 * therefore set the wallet to an exact shortfall first. They then check balances and bought
 * counts, which reveal a purchase made twice or by an offer that was given up.
 */
#include "engine/ui/ui_queries.h"
#include "framework/core/flow/app_signals.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/windows/ui_factory.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/items/game_items.h"
#include "game/economy/items/reinstall_events_interceptor.h"
#include "game/economy/views/shop_popups.h"
#include "game/pawns/pawns_service.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Shopping : public EconomyTest {
 protected:
  static size_t PaidPawns() { return Get<PawnsService>().PaidPawns().size(); }
  static void Buy(const std::string& item) { Get<Shops::IShop>().Buy(Item(item)); }
};

TEST_F(Shopping, SkinsAndSuppliesAreBoughtWithGemsAndGoldAndStayBought) {
  Press("Shop");
  // Both wallets start at 1000, hence at least two such texts.
  EXPECT_THAT(game->Texts(), Contains("1000").Times(testing::Ge(2)));
  Press("Knight");
  EXPECT_FALSE(game->HasButton("Knight")) << "The shop closes to show the arrival";
  Press("Shop");
  Press("Biker");
  EXPECT_EQ(PaidPawns(), 2);
  Press("Shop");
  Press("Parcel");
  ASSERT_TRUE(game->RunUntil([] { return StorageOf("Wood").Deficit() == 0; }, 120));
  EXPECT_EQ(Get<AirdropContainer>().GetContainer().Count(Named("Steel"), true), 25)
      << "It waits for its storage";

  Restart();
  Press("Shop");
  EXPECT_THAT(game->Texts(), IsSupersetOf({"400", "50", "purchased"}));
  // With 1400 gems the skin could be paid for, so the unchanged balance shows that it is refused
  // for being bought already.
  Gems().Put(1000);
  Press("Knight");
  EXPECT_EQ(PaidPawns(), 2);
  EXPECT_EQ(Gems().Balance(), 1400);
  EXPECT_EQ(Gold().Balance(), 50);
  EXPECT_THAT(AnalyticsFile(), IsSupersetOf({"Shop_Button", "Skin_Knight", "Skin_Biker", "Supplies_Small"}));
}

TEST_F(Shopping, AShortfallIsCoveredPackByPackAndThenTheItemIsBought) {
  // Leaves 300 gold and 150 gems. The skin costs 600 gold, so the 500 Gold pack is offered; that
  // costs 200 gems, so the 100 Gems pack is offered in turn, paid for with an ad.
  Gold().Take(700);
  Gems().Take(850);
  Press("Shop");
  for (const bool isGivenUp : {true, false}) {
    Press("Police");
    EXPECT_THAT(game->Texts(), Contains("500 Gold"));
    Press("BuyPack");
    EXPECT_THAT(game->Texts(), Contains("100 Gems"));
    Press("BuyPack");
    // The first chain is given up at its ad. The second leaves the ad running for WatchAd, and
    // only that chain may buy: one pawn, 50 gems and 200 gold.
    if (isGivenUp) Press("AdClose");
  }
  WatchAd();

  EXPECT_FALSE(Get<IUIFactory>().FindWindow<Views::ShopItemOfferPopUp>()) << "The first two are over";
  EXPECT_EQ(PaidPawns(), 1);
  EXPECT_EQ(Gems().Balance(), 150 + 100 - 200);
  EXPECT_EQ(Gold().Balance(), 300 + 500 - 600);
  EXPECT_THAT(AnalyticsFile(), IsSupersetOf({"video_ads_available rewarded get_gems_small success false",
                                             "video_ads_started rewarded get_gems_small start false",
                                             "video_ads_watch rewarded get_gems_small watched false"}));
}

TEST_F(Shopping, TheSmallestAvailablePackThatCoversTheShortfallIsOffered) {
  const auto offerFor = [&](int balance) {
    Gems().Take(Gems().Balance());
    Gems().Put(balance);
    std::string offered;
    // Subscribed only for the length of this call, since the handler writes to a local.
    const Connection listening = Get<SignalBus>().Subscribe<NotEnoughCurrencyForItem>(
        [&](const NotEnoughCurrencyForItem& shortfall) { offered = shortfall.additionalItem->AssetName(); });
    Buy("Skins/DinoSuit");
    game->Run(0.5);
    // Denies the offer, so it cannot act when its pack is bought further down.
    if (!offered.empty()) Press("Close");
    return offered;
  };
  // The suit costs 1000 gems. At 900 the shortfall is exactly 100 and the smallest pack will do;
  // at 899 it is 101 and the next one is needed.
  EXPECT_EQ(offerFor(900), "100 Gems");
  EXPECT_EQ(offerFor(899), "400 Gems");

  // Switching the disabler off again does not bring ads back: the packs bought below leave no
  // video_ads event.
  Get<PremiumAdsDisabler>().SetShouldDisable(true);
  Get<PremiumAdsDisabler>().SetShouldDisable(false);
  while (Item("Packs/GemsMedium").Available()) Buy("Packs/GemsMedium");
  EXPECT_EQ(offerFor(899), "1000 Gems");
  Buy("Packs/GemsLarge");
  // With the medium and large packs used up, the small one cannot cover 101 gems, so nothing is
  // offered.
  EXPECT_EQ(offerFor(899), "");
  EXPECT_EQ(PaidPawns(), 0) << "A denied offer buys nothing when its pack is bought later";
  EXPECT_THAT(AnalyticsFile(), Not(Contains(testing::StartsWith("video_ads")))) << "Premium needs no ad";
}

TEST_F(Shopping, AnOfferGivenUpOnEndsAndItsPackBoughtLaterBuysNothingElse) {
  // Cargo has no limit on how often it is bought, so only the offers decide how often it is.
  Shops::ShopItem& cargo = Item("Supplies/Large");
  // Leaves 100 gems against a price of 250, so the 400 Gems pack is offered. The first offer ends
  // by closing the ad, the second because there is none.
  Gems().Take(Gems().Balance() - 100);
  Press("Shop");
  Press("Cargo");
  Press("BuyPack");
  Press("AdClose");
  game->SetHasAds(false);
  Press("Cargo");
  Press("BuyPack");
  EXPECT_EQ(Gems().Balance(), 100);
  EXPECT_EQ(cargo.BoughtCount(), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(AnalyticsFile(),
              IsSupersetOf({"video_ads_watch rewarded get_gems_medium canceled false",
                            "video_ads_available rewarded get_gems_medium not_available false"}));

  game->SetHasAds(true);
  game->Run(40);
  Press("Cargo");
  Press("BuyPack");
  WatchAd();
  // 500 gems would pay for two cargos, so an earlier offer still waiting for the pack would show
  // here as a second purchase.
  EXPECT_EQ(cargo.BoughtCount(), 1);
  EXPECT_EQ(Gems().Balance(), 100 + 400 - 250);
  EXPECT_FALSE(Get<IUIFactory>().FindWindow<Views::ShopItemOfferPopUp>()) << "Nobody asked for this one";
}

TEST_F(Shopping, TwoOffersForASkinBuyItOnceWhenTheirPackIsBought) {
  Shops::ShopItem& skin = Item("Skins/Knight");
  const int price = IntegerPrice(skin);
  // Leaves the wallet 50 gems short, which the 100 Gems pack covers with 50 to spare.
  Gems().Take(Gems().Balance() - (price - 50));
  Press("Shop");
  // Two taps in one frame, as two fingers make them: both offers wait for the same pack.
  Buy("Skins/Knight");
  Buy("Skins/Knight");
  game->Run(0.5);
  Press("BuyPack");
  WatchAd();
  EXPECT_EQ(skin.BoughtCount(), 1);
  EXPECT_EQ(PaidPawns(), 1);
  EXPECT_EQ(Gems().Balance(), price - 50 + 100 - price);
  Press("Close");
  EXPECT_FALSE(game->HasButton("BuyPack")) << "Nothing opened a third offer";
}

TEST_F(Shopping, APlainOfferSellsItsItemOnceHoweverFastItIsTapped) {
  Get<SignalBus>().Fire(ShowItemOffer{&Item("Packs/GoldMedium")});
  game->Run(0.5);
  // The point is looked up once, so the second tap does not depend on the button still being
  // there. One sale gives 1000 + 500 gold; two would give 2000.
  const Vec2 buy = FindButtonTarget("BuyPack")->rect.Center();
  game->Tap(buy);
  game->Tap(buy);
  EXPECT_EQ(Gold().Balance(), 1500);
  EXPECT_FALSE(Get<IUIFactory>().FindWindow<Views::ShopItemOfferPopUp>());
}

TEST_F(Shopping, ThePackOfferClosesThePopUpThatAnnouncesItsPack) {
  Shops::ShopItem& skin = Item("Skins/Knight");
  // Leaves the wallet one gem short, enough to raise an offer whose pack the subscription below
  // picks up.
  Gems().Take(Gems().Balance() - IntegerPrice(skin) + 1);
  Shops::ShopItem* pack = nullptr;
  const Connection listening = Get<SignalBus>().Subscribe<NotEnoughCurrencyForItem>(
      [&](const NotEnoughCurrencyForItem& offer) { pack = offer.additionalItem; });
  Get<Shops::IShop>().Buy(skin);
  ASSERT_TRUE(pack);
  const Ref<Views::ShopItemBoughtPopUp> popUp = Get<IUIFactory>().CreateWindow<Views::ShopItemBoughtPopUp>();
  popUp->Initialize(*pack);

  // With ads disabled the pack is bought without a window to sit through. The offer then closes
  // the pop-up, which empties the reference, and buys the skin.
  Get<PremiumAdsDisabler>().SetShouldDisable(true);
  Get<Shops::IShop>().Buy(*pack);
  game->Run(1);
  EXPECT_FALSE(popUp);
  EXPECT_TRUE(skin.BoughtLimitExhausted());
}

TEST_F(Shopping, AWalletNeitherOverflowsNorGoesBelowZero) {
  // More than the balance is refused as a whole, not cut down to zero.
  Gold().Take(1001);
  Gold().Take(-5);
  Gold().Put(-5);
  EXPECT_EQ(Gold().Balance(), 1000);
  // 1000 more than an int can hold; the balance stops at INT_MAX, and that value survives the
  // restart.
  Gold().Put(INT_MAX);
  Restart();
  EXPECT_EQ(Gold().Balance(), INT_MAX);
}

TEST_F(Shopping, SkinsGrantedBeforeTheSceneLoadsArriveOnceItHas) {
  // A bus apart from the game's, so that the interceptor sees rewards before any scene has loaded.
  // Only the recovery signal is passed on to the real game.
  SignalBus early;
  early.Declare<RewardSkinSignal>();
  early.Declare<GameSceneLoaded>();
  early.Declare<RewardSkinsRecoverySignal>();
  const Connection relay = early.Subscribe<RewardSkinsRecoverySignal>(
      [](const RewardSkinsRecoverySignal& recovery) { Get<SignalBus>().Fire(recovery); });
  ReinstallEventsInterceptor interceptor;
  interceptor.Init(early);

  const RewardSkinSignal reward{dynamic_cast<SkinItem&>(Item("Skins/Robot")).Skin()};
  // The first load delivers both held rewards. The second round must add nothing, so the count
  // stays at 2: the held rewards are not delivered again.
  for (int load = 0; load < 2; ++load) {
    early.Fire(reward);
    early.Fire(reward);
    early.Fire<GameSceneLoaded>();
    EXPECT_EQ(PaidPawns(), 2);
  }
}

TEST_F(Shopping, ThePackShopCountsAStackDownAndWaitsForItsRefill) {
  Get<PremiumAdsDisabler>().SetShouldDisable(true);
  Get<SignalBus>().Fire<SwitchToShop>();
  game->Run(0.5);
  const auto buttonsBefore = game->Buttons().size();
  Buy("Packs/GemsLarge");
  game->Run(1.5);
  // The large pack adds 1000 gems to the first 1000. After 1.5 seconds, half an hour has counted
  // down to 29:58.
  EXPECT_THAT(game->Texts(), IsSupersetOf({"2000", "00:29:58"}));
  EXPECT_EQ(game->Buttons().size(), buttonsBefore - 1);

  // The whole refill time passes in a single frame, and the missing button must come back.
  game->GetEngine().Step(30 * 60);
  game->Run(0.5);
  EXPECT_EQ(game->Buttons().size(), buttonsBefore);
  Press("Close");
  EXPECT_THAT(game->Texts(), Not(Contains("1000 Gems")));
}

TEST_F(Shopping, AdsSpeakThePlayersLanguage) {
  const auto expectOnShow = [&](const char* text) {
    game->Run(0.5);
    EXPECT_THAT(game->Texts(), Contains(text));
    for (const ShownText& shown : TextsOnShow())
      EXPECT_FALSE(shown.text->IsClipped()) << shown.text->GetText();
  };
  Get<L10n>().SwitchLanguageTo(SystemLanguage::Russian);
  game->Run(5);
  Get<Shops::IShop>().Buy(Item("Airdrop"));
  expectOnShow("Досмотрите до конца ради награды");
  game->Run(5);
  expectOnShow("Награда получена!");
  Press("Продолжить");

  // The game itself shows a different ad window here, so this one is created directly to have its
  // texts checked as well.
  Resources::Current().LoadTemplate<Object>("Services/FakeAdsWindow").Instantiate(Camp().Owner().Root());
  expectOnShow("Тестовая реклама");
  Press("Отмена");
  EXPECT_THAT(game->Texts(), Not(Contains("Тестовая реклама")));
}

TEST_F(Shopping, NoTextIsClippedInEitherLanguage) {
  // An owned skin lets the shop be measured with a purchased item too.
  Buy("Skins/Knight");
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
    Get<L10n>().SwitchLanguageTo(language);
    // Restarted so that the windows are built anew in the language just chosen.
    Restart();
    Press("Shop");
    for (const char* slot : {"Legendary 2", "Legendary 6"}) {
      Press(slot);
      for (const ShownText& shown : TextsOnShow())
        EXPECT_FALSE(shown.text->IsClipped()) << shown.text->GetText();
      Press("Close");
    }
  }
  // Russian comes last in the loop, so these texts prove that the language really changed and the
  // check did not measure English twice.
  EXPECT_THAT(game->Texts(), IsSupersetOf({"Легендарный", "Редкий"}));
}

}  // namespace
}  // namespace Corvane::Tarnwick
