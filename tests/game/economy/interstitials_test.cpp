/*
 * Drives the interstitial schedule and the ads around it with a pause short enough for a test.
 * BeginSchedule has to come first, since the rhythm starts only with a craft; SecondsToCountdown
 * then runs the game up to the next countdown and leaves it there, so whatever follows happens
 * while the countdown is on. Level-end ads and the banner do not depend on that rhythm and are
 * asked for directly.
 */
#include "game/foundation/settings/interstitials.h"

#include "engine/platform/platform.h"
#include "engine/services/house_ad_card.h"
#include "engine/services/local_ad_mediation.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/ad_history.h"
#include "framework/ads/ads_config.h"
#include "framework/ads/fake/fake_ads_provider.h"
#include "framework/ads/interstitial_availability.h"
#include "framework/core/utils/routine_provider.h"
#include "game/economy/ads/interstitials_service.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/ads/show_ad_commands.h"
#include "game/foundation/tools/clock_stop.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class AdBreaks : public EconomyTest {
 protected:
  static constexpr float kPause = 40;

  /// Shortens the rhythm, and crafts what starts it.
  void BeginSchedule() {
    Interstitials& settings = Get<Interstitials>();
    settings.baseDelay = kPause;
    settings.minRewardedOffset = 35;
    // Five seconds more than a whole pause, so a schedule that ran without the craft would show
    // its countdown by now.
    game->Run(kPause + 5);
    ASSERT_EQ(Get<InterstitialsService>().Slider(), 0) << "Nothing comes before the craft";
    Grant({"Gym#1"});
  }

  /// In game seconds; negative when none comes.
  double SecondsToCountdown() {
    const double from = Time::Now();
    // Three pauses are enough to tell a late countdown from none at all.
    const bool came = game->RunUntil([] { return Get<InterstitialsService>().Slider() > 0; }, 3 * kPause);
    return came ? Time::Now() - from : -1;
  }

  static bool IsAdOnScreen() { return FindInScenes<HouseAdCard>(); }
  static void AskForRewardedAd() { Get<Shops::IShop>().Buy(Item("Packs/GemsSmall")); }
};

TEST_F(AdBreaks, ACountdownLeadsToAnAdThatStopsTheClockAndTheSettingsHoldItBack) {
  BeginSchedule();
  EXPECT_NEAR(SecondsToCountdown(), kPause, 0.2);
  game->Run(0.5);
  EXPECT_THAT(game->Texts(), Contains("Ad break"));

  Press("Menu");
  Press("Terms");
  Press("Privacy");
  EXPECT_EQ(game->GetEngine().Get<HeadlessDevice>().openedUrls.size(), 2);
  EXPECT_TRUE(game->HasButton("Language"));
  // The countdown has already begun, yet the open settings window keeps the ad away; it comes only
  // after Close.
  game->Run(10);
  EXPECT_FALSE(IsAdOnScreen());
  Press("Close");

  ASSERT_TRUE(game->RunUntil(IsAdOnScreen));
  EXPECT_EQ(Time::Scale(), 0);
  game->Run(0.5);
  Press("AdClose");
  EXPECT_EQ(Time::Scale(), 1);
  // The rhythm starts afresh when the ad is closed, so a full pause passes before the next
  // countdown.
  EXPECT_NEAR(SecondsToCountdown(), kPause, 1);
  EXPECT_THAT(AnalyticsFile(), IsSupersetOf({"video_ads_available interstitial gameplay success false",
                                             "video_ads_started interstitial gameplay start false",
                                             "video_ads_watch interstitial gameplay watched false"}));
}

TEST_F(AdBreaks, AStopOfTheClockThatBeginsUnderTheAdOutlastsIt) {
  BeginSchedule();
  Time::SetScale(2);
  ASSERT_TRUE(game->RunUntil(IsAdOnScreen, 2 * kPause));
  // Held in an optional so that the stop can begin under the ad and end after it. The ad must give
  // back neither 1 nor 2 while this stop lasts, and the scale of 2 set before the ad has to return
  // afterwards.
  std::optional<ClockStop> comic(std::in_place);
  WatchAd();
  EXPECT_EQ(Time::Scale(), 0);
  comic.reset();
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AdBreaks, ARewardedAdPushesTheNextBreakBackAndIsNeverInterrupted) {
  BeginSchedule();
  // 25 of the 40 seconds are gone, so the break is due in 15. The rewarded ad moves it to
  // minRewardedOffset, 35 seconds after the ad.
  game->Run(kPause - 15);
  AskForRewardedAd();
  WatchAd();
  EXPECT_NEAR(SecondsToCountdown(), 35, 1);

  // Asked for just as a countdown begins, so the break would fall due under this ad. Both rewards
  // arrive: 1000 + 2 * 100 gems.
  AskForRewardedAd();
  WatchAd();
  EXPECT_EQ(Gems().Balance(), 1200);
  EXPECT_FALSE(IsAdOnScreen());
}

TEST_F(AdBreaks, ARewardedShowThatFailsHoldsBackNoBreak) {
  // A schedule of its own, over a provider whose shows the test ends, while the game's waits for its first
  // ad.
  game->SetHasAds(false);
  Ads::Fake::FakeAdsStatus status;
  status.isReady = true;
  Ads::Fake::FakeAdsProvider provider;
  provider.Init(Resources::Current().Load<Ads::Fake::FakeAdsSettings>("Settings/FakeAdsSettings"), status);
  Container& container = *Camp().Owner().NearestContainer();
  const std::unique_ptr<Ads::Advertiser> advertiser =
      container.Instantiate<Ads::Advertiser>(std::array{ExtraArgument::Of<Ads::IAdProvider>(provider)});
  // The schedule gets the very advertiser that shows the failing ad, so it would notice if that
  // show were still counted as running.
  const std::array withFailingAds{ExtraArgument::Of<Ads::IAdvertiser>(*advertiser)};
  Object& holder = Camp().Owner().CreateChild("Failing schedule");
  holder.WakeComponent(holder.Attach(container.Instantiate<InterstitialsService>(withFailingAds)));
  const auto shownAd = [] { return FindInScenes<Ads::Fake::FakeAdsWindow>(); };

  BeginSchedule();
  const Future<Ads::AdWatchResult> rewarded = advertiser->ShowRewardedAd("get_gems_small");
  ASSERT_TRUE(game->RunUntil(shownAd));
  // Fails the show from within its window, then removes the window as a closing ad would. The
  // short run afterwards lets the failure reach the waiting future.
  shownAd()->result.Fail(std::make_exception_ptr(std::runtime_error("The service lost the ad")));
  shownAd()->Owner().Destroy();
  game->Run(0.1);
  EXPECT_THROW(rewarded.Result(), std::runtime_error);

  ASSERT_TRUE(game->RunUntil(shownAd, 2 * kPause));
  // A window that is not rewarded is the schedule's own break, so the failed show did not block
  // it.
  EXPECT_FALSE(shownAd()->isRewarded);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdBreaks, WithNoAdToShowTheClockRunsOnAndRemovingAdsEndsTheSchedule) {
  BeginSchedule();
  game->Run(1);
  // Ads run out after the schedule has begun: the countdown still comes, but it must end with
  // neither an ad nor a stopped clock.
  game->SetHasAds(false);
  ASSERT_GT(SecondsToCountdown(), 0);
  EXPECT_FALSE(game->RunUntil([] { return IsAdOnScreen() || Time::Scale() != 1; }));

  Get<Ads::IAdDisabler>().RemoveAds();
  EXPECT_LT(SecondsToCountdown(), 0);
}

TEST_F(AdBreaks, ALevelEndAdHoldsItsChainFromTheConfiguredLevelOn) {
  const auto command = Camp().Owner().NearestContainer()->Instantiate<ShowLevelFailedAdCommand>();
  Routines routines;
  // At the starting level the command finishes within Start, so the chain behind it is not
  // delayed. At level 3 it keeps running until the ad is over.
  EXPECT_FALSE(routines.Start(command->Execute()).IsRunning());

  Get<ILevelProvider>().MoveTo(3);
  const RoutineHandle showing = routines.Start(command->Execute());
  EXPECT_TRUE(showing.IsRunning());
  WatchAd();
  EXPECT_FALSE(showing.IsRunning());
  EXPECT_THAT(AnalyticsFile(), Contains("video_ads_started interstitial levelfailed start false"));
}

TEST_F(AdBreaks, ABannerNeedsItsSwitchAndItsLevelAndGoesWhenAdsAreRemoved) {
  // A reference, so each check below reads the banner's present state.
  const bool& isShown = game->GetEngine().Get<LocalAdMediation>().isBannerShown;
  Ads::AdsConfig& config = Get<Ads::AdsConfig>();
  Ads::Advertiser& advertiser = Get<Ads::Advertiser>();
  advertiser.ShowBanner();
  config.showBanner = true;
  // The switch is on now but the level is one short; the check that follows covers both refusals.
  advertiser.ShowBanner(config.levelToShowBanner - 1);
  EXPECT_FALSE(isShown);
  advertiser.ShowBanner(config.levelToShowBanner);
  EXPECT_TRUE(isShown);

  Get<Ads::IAdDisabler>().RemoveAds();
  game->Run(1.1);
  EXPECT_FALSE(isShown);
}

}  // namespace
}  // namespace Corvane::Tarnwick
