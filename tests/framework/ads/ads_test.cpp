/*
 * Runs the advertising module against a scripted mediation service and checks the result of each
 * show, the signals raised and the timing of loads and caps. A show returns a pending result, and
 * the test then raises the service's events by hand to finish it. Launch has to come first in each
 * test: it reopens the engine, installs the providers and fills in sdk and ads. Recorded signals
 * gather in one list as "signal placement", so their order can be checked too.
 */
#include "engine/platform/platform.h"
#include "engine/services/local_ad_mediation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ads/ad_disabler.h"
#include "framework/ads/ad_history.h"
#include "framework/ads/ad_signals.h"
#include "framework/ads/ads_config.h"
#include "framework/ads/ads_installers.h"
#include "framework/ads/advertiser.h"
#include "framework/ads/fake/fake_ads_window.h"
#include "framework/core/utils/utils_installer.h"
#include "tests/framework/installed_modules_test.h"

namespace Corvane::Ads {
namespace {

using namespace testing;
using enum AdWatchResult;

/// Loads as the stand-in does, and leaves it to the test what becomes of a show.
class ScriptedMediation : public LocalAdMediation {
 public:
  // Registers itself with the platform on construction, so it has to exist before the installers
  // look for a mediation service.
  explicit ScriptedMediation(Engine& engine) : LocalAdMediation(engine) { engine.Get<Platform>().Use(*this); }

  void ShowInterstitial(const std::string&, const std::string&) override {}
  void ShowRewardedAd(const std::string&, const std::string&) override {}
  void LoadInterstitial(const std::string& adUnitId) override {
    // Real time is noted, not game time, because retries have to go on while the game is paused.
    // The base class then does the loading.
    loadSeconds.push_back(std::lround(Time::RealNow()));
    LocalAdMediation::LoadInterstitial(adUnitId);
  }

  std::vector<long> loadSeconds;
};

class AdsTest : public InstalledModulesTest {
 protected:
  template <class... Providers>
  void Launch() {
    // Reopening replaces the engine, so sdk and ads from an earlier launch must not be used again
    // and are fetched anew below. The signals list is not cleared.
    Reopen();
    sdk = &engine->Get<ScriptedMediation>();
    Install<AdsInstaller, Providers..., FakeAdsInstaller, UtilsInstaller>();
    container->Bind<AdsConfig>();
    Initialize();
    ads = &The<IAdvertiser>();
    Record<InterstitialAdRequested, InterstitialAdStarted, InterstitialAdWatched, RewardedAdStarted,
           RewardedAdWatched>();
  }

  void LaunchWithMediation() {
    Launch<MediationAdsInstaller>();
    // A few frames let the first ads load; without them a show would end as NotAvailable.
    Step(3);
  }

  template <class... Signals>
  void Record() {
    ((recording += The<SignalBus>().Subscribe<Signals>([this](const Signals& signal) {
       signals.push_back(fmt::format("{} {}", ShortTypeName(typeid(Signals)), signal.placement));
     })),
     ...);
  }

  ScriptedMediation* sdk = nullptr;
  IAdvertiser* ads = nullptr;
  std::vector<std::string> signals;
  Connections recording;
};

TEST_F(AdsTest, CallbacksOfAShowMakeOneResult) {
  LaunchWithMediation();
  const struct {
    // Each letter raises one event, as decoded in the loop below, and the show must stay pending
    // until the last. A click outweighs both the reward and a plain view. A rewarded ad hidden
    // without its reward is Closed, while an interstitial needs no reward to be Watched. A failed
    // load of the next rewarded ad, as in "dlrh", leaves the running show alone.
    bool isRewarded;
    std::string_view callbacks;
    AdWatchResult result;
  } cases[] = {{false, "ch", Clicked},  {false, "h", Watched}, {false, "f", Closed},
               {true, "dcrh", Clicked}, {true, "dh", Closed},  {true, "drh", Watched},
               {true, "dlrh", Watched}, {true, "f", Closed}};

  for (const auto& [isRewarded, callbacks, result] : cases) {
    SCOPED_TRACE(callbacks);
    FullScreenAdEvents& events = isRewarded ? sdk->rewarded : sdk->interstitial;
    const auto show = isRewarded ? ads->ShowRewardedAd("here") : ads->ShowInterstitialAd("here");
    for (const char callback : callbacks) {
      EXPECT_FALSE(show.IsDone());
      if (callback == 'd') events.DisplayedEvent.Raise({});
      if (callback == 'c') events.ClickedEvent.Raise({});
      if (callback == 'r') events.RewardReceivedEvent.Raise({});
      if (callback == 'h') events.HiddenEvent.Raise({});
      if (callback == 'f') events.DisplayFailedEvent.Raise({}, {});
      if (callback == 'l') events.LoadFailedEvent.Raise({});
    }
    EXPECT_EQ(show.Result(), result);
  }
}

TEST_F(AdsTest, NewShowOrFailedInterstitialLoadEndsThePendingShow) {
  LaunchWithMediation();
  const auto first = ads->ShowRewardedAd("first");
  const auto second = ads->ShowRewardedAd(std::nullopt);
  // The pending show is a rewarded one, yet a failed interstitial load ends it, and as
  // NotAvailable instead of Closed.
  sdk->interstitial.LoadFailedEvent.Raise({});

  EXPECT_EQ(first.Result(), Closed);
  EXPECT_EQ(second.Result(), NotAvailable);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Placement was not set", EndsWith("Closing previous.")));
  // The first show is reported as over before the second is reported as started. A missing
  // placement is logged as an error and replaced by "BasicInt".
  EXPECT_THAT(signals, ElementsAre("RewardedAdStarted first", "RewardedAdWatched first",
                                   "RewardedAdStarted BasicInt", "RewardedAdWatched BasicInt"));
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyInRealTime) {
  Launch<MediationAdsInstaller>();
  sdk->SetHasAds(false);
  Time::SetScale(0);
  RunFor(100);
  // The waits are 2, 4, 8, 16, 32 and 32 seconds: they double up to a limit of 32. The next
  // attempt would come at 126, after the run of 100 seconds.
  EXPECT_THAT(sdk->loadSeconds, ElementsAre(0, 2, 6, 14, 30, 62, 94));
  EXPECT_EQ(ads->ShowInterstitialAd("here").Result(), NotAvailable);

  sdk->SetHasAds(true);
  // Half a minute is enough, as no wait is longer than 32 seconds.
  ASSERT_TRUE(RunUntil([&] { return ads->HasInterstitialVideos(); }, 32));
  sdk->loadSeconds.clear();
  sdk->interstitial.LoadFailedEvent.Raise({});
  RunFor(2.1f);
  // A successful load has reset the wait, so the next retry comes after 2 seconds again and not
  // after 32.
  EXPECT_THAT(sdk->loadSeconds, SizeIs(1));
}

TEST_F(AdsTest, AnyAdCapsInterstitialsOnly) {
  LaunchWithMediation();
  EXPECT_FALSE(ads->HasInterstitialAndNotCapped("early", 2));
  EXPECT_TRUE(ads->HasInterstitialAndNotCapped("due", 3));

  The<IAdsInfoProvider>().RegisterAdWatch("elsewhere", Closed);
  // The cap lasts 30 seconds from any ad watched, even one registered from elsewhere. The checks
  // at 29.9 and 30.1 seconds stand on either side of it.
  RunFor(29.9f);
  EXPECT_FALSE(ads->HasInterstitialAndNotCapped("capped"));
  EXPECT_TRUE(ads->HasRewardedVideoAndNotCapped("reward"));
  RunFor(0.2f);
  EXPECT_TRUE(ads->HasInterstitialAndNotCapped("again"));
  // A request is reported only when the answer is yes, so "early" and "capped" leave no trace.
  EXPECT_THAT(signals, ElementsAre("InterstitialAdRequested due", "InterstitialAdRequested again"));
}

TEST_F(AdsTest, ABannerNeedsItsSwitchAndItsLevelAndGoesWithTheAds) {
  LaunchWithMediation();
  Record<BannerRequested, BannerStarted, BannerWatched>();
  The<Advertiser>().ShowBanner(3);
  The<AdsConfig>().showBanner = true;
  The<Advertiser>().ShowBanner(2);
  EXPECT_FALSE(sdk->isBannerShown);
  The<Advertiser>().ShowBanner(3);
  EXPECT_TRUE(sdk->isBannerShown);
  // Unlike interstitials, banners report a request even when it is refused. The first call lacks
  // the switch and the second the level, so only the third goes on to start.
  EXPECT_THAT(signals,
              ElementsAre("BannerRequested default", "BannerRequested default", "BannerRequested default",
                          "BannerStarted default", "BannerWatched default"));

  The<IAdDisabler>().RemoveAds();
  // The banner is given a little over a second to go, as its removal need not happen at once.
  RunFor(1.1f);
  EXPECT_FALSE(sdk->isBannerShown);
}

TEST_F(AdsTest, RevenueIsPassedOnWithItsFormat) {
  LaunchWithMediation();
  recording += ads->RevenueReceivedEvent.Subscribe([&](const AdRevenueInfo& paid) {
    signals.push_back(
        fmt::format("{} {} {} {}", EnumName(paid.adFormat), paid.placement, paid.value, paid.currency));
  });
  sdk->rewarded.RevenuePaidEvent.Raise({.placement = "chest", .revenue = 0.25});
  sdk->banner.RevenuePaidEvent.Raise({.placement = "foot", .revenue = 2});

  // The events raised above name no currency, so USD is the value filled in when none is given.
  EXPECT_THAT(signals, ElementsAre("Rewarded chest 0.25 USD", "Banner foot 2 USD"));
}

TEST_F(AdsTest, RemovingAdsLastsAndSparesRewardedOnes) {
  LaunchWithMediation();
  The<IAdDisabler>().RemoveAds();
  // Launching again shows that the removal was saved and does not live in the old engine alone.
  LaunchWithMediation();

  EXPECT_EQ(ads->ShowInterstitialAd("here").Result(), Disabled);
  EXPECT_FALSE(ads->ShowRewardedAd("here").IsDone());
  EXPECT_THAT(signals, ElementsAre("RewardedAdStarted here"));
  // Set by hand, as if the service had put up a banner by itself; it must still be taken down.
  sdk->isBannerShown = true;
  RunFor(1.1f);
  EXPECT_FALSE(sdk->isBannerShown);
}

TEST_F(AdsTest, FakeProviderGetsReadyAndLetsItsWindowDecide) {
  // The shipped window needs the localization module.
  Author("Services/FakeAdsWindow", R"({"name": "Fake Ad",
    "FakeAdsWindow": {"placementLabel": "Placement", "enableWhenRewarded": "Rewarded"},
    "children": [{"name": "Sheet", "children": [{"name": "Placement", "Text": {}}, {"name": "Rewarded"},
      {"name": "Watch", "Button": {"onClick": ["Fake Ad:FakeAdsWindow.Watch"]}},
      {"name": "Cancel", "Button": {"onClick": ["Fake Ad:FakeAdsWindow.Cancel"]}}]}]})");
  Launch<>();
  Time::SetScale(0);
  // The fake provider becomes ready after 4 seconds of real time, so game time can stand still
  // here.
  RunFor(3.9f);
  EXPECT_FALSE(ads->HasRewardedVideos());
  RunFor(0.2f);
  EXPECT_TRUE(ads->HasRewardedVideos());

  for (const auto& [button, result] : {std::pair("Watch", Watched), std::pair("Cancel", Closed)}) {
    const auto show = ads->ShowRewardedAd("get_gems");
    Step();
    EXPECT_TRUE(ads->IsShowingRewardedAd());
    const Ref<Object> sheet = scene->FindChild("Fake Ad/Sheet");
    EXPECT_EQ(sheet->FindChild("Placement")->Get<Text>().GetText(), "get_gems");
    sheet->FindChild(button)->Get<Button>().Click();
    Step();
    EXPECT_EQ(show.Result(), result);
    EXPECT_FALSE(ads->IsShowingRewardedAd());
    // The reference turns false once its object is gone, which shows that the window was destroyed
    // after its answer.
    EXPECT_FALSE(sheet);
  }

  // A real service may lose an ad that it has begun to show.
  signals.clear();
  const auto lost = ads->ShowRewardedAd("lost");
  Step();
  scene->FindChild("Fake Ad")->Get<Fake::FakeAdsWindow>().result.Fail(
      std::make_exception_ptr(std::runtime_error("The ad was lost")));
  // The failure travels through the pending result and is thrown when that is read. The show no
  // longer counts as running, but no RewardedAdWatched is raised for it.
  EXPECT_THROW(lost.Result(), std::runtime_error);
  EXPECT_FALSE(ads->IsShowingRewardedAd());
  EXPECT_THAT(signals, ElementsAre("RewardedAdStarted lost"));
}

}  // namespace
}  // namespace Corvane::Ads
