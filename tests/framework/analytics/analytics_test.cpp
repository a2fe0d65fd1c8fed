/*
 * Sends events through the analytics module and checks which platforms receive them and in what
 * shape. Both platforms are strict mocks, so a call that a test does not expect fails it: leaving
 * out an expectation is itself the check that a platform was passed over. The debug platform
 * writes to the log, which the tests read as well.
 */
#include "engine/platform/platform.h"
#include "engine/services/local_analytics.h"
#include "framework/analytics/analytics_installers.h"
#include "framework/analytics/platforms.h"
#include "framework/core/modules/module_list.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace Corvane::Analytics {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

struct MockEventAnalytics : IEventAnalytics {
  // Left unmocked, so that activation during installation does not trip the strict mock.
  void Activate(const std::string&) override {}
  MOCK_METHOD(void, ReportEvent, (const std::string&, const AnalyticsParameters&), (override));
  MOCK_METHOD(void, SendEventsBuffer, (), (override));
};

struct MockAttribution : LocalAttribution {
  using LocalAttribution::LocalAttribution;
  MOCK_METHOD(void, SendEvent, (const std::string&, const Values&), (override));
};

class AnalyticsEvents : public EngineTest {
 protected:
  AnalyticsEvents() {
    RegisterFrameworkTypes(Types());
    // The mocks are registered before the installers run and are declared ahead of the container,
    // so they also outlive it.
    Platform::Current().Use(events);
    Platform::Current().Use(attribution);
    ModuleList()
        .Add<AnalyticsInstaller, EventAnalyticsInstaller, AttributionAnalyticsInstaller,
             DebugAnalyticsInstaller>()
        .Install(container);
    analytics = &container.Resolve<IAnalytics>();
  }

  testing::StrictMock<MockEventAnalytics> events;
  testing::StrictMock<MockAttribution> attribution{*engine};
  Container container;
  IAnalytics* analytics;
};

TEST_F(AnalyticsEvents, ATagPicksThePlatformsAndTheLogGetsEveryShape) {
  EXPECT_CALL(events, ReportEvent("bare", AnalyticsParameters()));
  analytics->TrackGameEventWithTag("am", "bare");

  EXPECT_CALL(events, ReportEvent("count", AnalyticsParameters{{"n", 7}}));
  // Attribution receives its values as text, so the number 7 arrives as "7".
  EXPECT_CALL(attribution, SendEvent("count", IAttribution::Values{{"n", "7"}}));
  analytics->TrackGameEvent("count", "n", 7);

  analytics->TrackGameEventWithTag("other", "text", "t", "x");
  // This tag reaches neither mock, only the log. The second "a" replaces the first, so 'y' is
  // logged and 1 is not.
  analytics->TrackGameEventWithTag("other", "many", Parameters().Add("a", 1).Add("b", true).Add("a", "y"));
  EXPECT_THAT(log.infos,
              ElementsAre("Analytics event: <color=green>bare</color>", HasSubstr(">count: 'n' = 7)<"),
                          HasSubstr(">text: 't' = 'x'<"), HasSubstr(">many: ('a' = 'y','b' = 'True')<")));
}

TEST_F(AnalyticsEvents, AListedEventIsSentAtOnceOnlyWithParameters) {
  // The order matters: both reports must come before the single flush. Had the first call, which
  // has no parameters, flushed as well, the flush would come too early and fail. An empty set of
  // parameters is enough to trigger it.
  const testing::InSequence inOrder;
  EXPECT_CALL(events, ReportEvent("tutorial", _)).Times(2);
  EXPECT_CALL(events, SendEventsBuffer());
  analytics->TrackGameEventWithTag("am", "tutorial");
  analytics->TrackGameEventWithTag("am", "tutorial", Parameters());
}

TEST_F(AnalyticsEvents, APlatformThatThrowsCostsTheOthersNothing) {
  // The exception is caught and logged for this platform alone, so attribution still gets the
  // event and the caller sees no throw.
  EXPECT_CALL(events, ReportEvent).WillOnce(testing::Throw(std::runtime_error("offline")));
  EXPECT_CALL(attribution, SendEvent("bare", _));
  analytics->TrackGameEvent("bare");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("offline")));
}

}  // namespace
}  // namespace Corvane::Analytics
