/*
 * Checks what reaches the analytics file: which signals and acquired objects turn into events, how
 * often frame rate is reported, and how the median and deviation are computed. The first two tests
 * run the game and read the file back as lines of text, while the last feeds an evaluator
 * directly.
 */
#include "framework/ads/ad_signals.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/performance_evaluator.h"
#include "game/foundation/signals.h"
#include "game/foundation/tools/clock_stop.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using GameAnalytics = EconomyTest;

TEST_F(GameAnalytics, SignalsAndMappedAssetsBecomeEventsAndNothingElseDoes) {
  // The running game has already written events, so only those past this count are compared.
  const auto earlier = std::ssize(AnalyticsFile());
  SignalBus& bus = Get<SignalBus>();
  bus.Fire(Ads::RewardedAdRequested{{"Big-Prize", true}});
  bus.Fire(Ads::RewardedAdRequested{{"", true}});
  bus.Fire(Ads::RewardedAdWatched{{"", Ads::AdWatchResult::Clicked}});
  bus.Fire<TooltipPressed>();
  Get<AnalyticsEvents>().SendObjectAcquired(Level("Tent#1")->Craftable(), 2);
  Get<AnalyticsEvents>().SendObjectAcquiredWithZoneTracking(Named("Wood"));

  const std::vector<std::string> events = AnalyticsFile();
  // ElementsAre wants exactly these lines in this order, so the six calls above leaving four lines
  // also proves that the others stay silent.
  EXPECT_THAT(
      std::span(events).subspan(earlier),
      ElementsAre("video_ads_available rewarded big_prize success false",
                  "video_ads_watch rewarded  clicked false", "Tutorial_Player_Tapped_Quest_Window", "Tent2"));
}

TEST_F(GameAnalytics, FrameRateReportsKeepToRealTimeAndOnlyTheFirstNamesTheDevice) {
  game->Run(20);
  const ClockStop stop;
  // One frame of half a second is 1 / 0.5 = 2 frames a second, the 2.0 in the second report. The
  // game clock is stopped by now, so that report can only come from real time.
  game->GetEngine().Step(0.5f);
  game->Run(60);

  std::vector<std::string> reports = AnalyticsFile();
  std::erase_if(reports, [](const std::string& event) { return !event.starts_with("_performance"); });
  const std::string sixty = "(59|60)[.][0-9]+";
  EXPECT_THAT(reports,
              ElementsAre(MatchesRegex("_performance( " + sixty + "){3} [-0-9a-f]{36} none none none"),
                          MatchesRegex("_performance 2.0 " + sixty + " 59[.]5[0-9]*")));
}

TEST(FrameRate, MedianAndDeviationAreThoseOfTheSample) {
  MedianDeviationEvaluator evaluator;
  for (const float fps : {60, 20, 60, 60}) evaluator.Tick(fps);
  Analytics::Parameters report;
  evaluator.Report(report);
  // The mean is 50 and the squared deviations add up to 1200; divided by n - 1 = 3 that is 400,
  // whose root is 20. Dividing by 4 would give about 17.3.
  EXPECT_EQ(report.Dictionary(), (AnalyticsParameters{{"standard_deviation", 20.0}, {"median", 60.0}}));
}

}  // namespace
}  // namespace Corvane::Tarnwick
