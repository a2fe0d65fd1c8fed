/*
 * Checks when analytics and attribution events reach their files, by reading the files back as
 * text.
 */
#include "engine/services/local_analytics.h"

#include "engine/platform/platform.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_files.h"

namespace Corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using LocalAnalyticsTest = EngineTest;

TEST_F(LocalAnalyticsTest, EventsReachTheFileWhenSentOrOnQuittingAndAFullDiskOnlyDropsThem) {
  IEventAnalytics& analytics = Platform::Current().EventAnalytics();
  engine->Get<FaultyFiles>().FailOnly(0);
  analytics.ReportEvent("lost");
  // This send meets the one failure that was set up, so its event is dropped and not tried again
  // later.
  analytics.SendEventsBuffer();
  analytics.ReportEvent("craft", {{"name", "Tent"}, {"level", 2}});
  // The second event is only buffered so far; quitting sends it.
  EXPECT_EQ(data.Read(LocalEventAnalytics::kFileName), "");

  engine->Quit();
  EXPECT_EQ(data.Read(LocalEventAnalytics::kFileName),
            R"({"timeMs":1893456000000,"event":"craft","parameters":{"name":"Tent","level":2}})"
            "\n");
}

TEST_F(LocalAnalyticsTest, AttributionRecordsNothingBeforeItIsStarted) {
  IAttribution& attribution = Platform::Current().Attribution();
  attribution.SendEvent("early", {});
  attribution.Start();
  attribution.SendEvent("late", {{"level", "2"}});
  // Events sent before Start are not queued for later either.
  EXPECT_THAT(data.Read(LocalAttribution::kFileName), AllOf(HasSubstr("late"), Not(HasSubstr("early"))));
}

}  // namespace
}  // namespace Corvane
