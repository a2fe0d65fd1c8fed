/*
 * Sends performance figures from one endless coroutine. Each `ReportAndReset` ends one period and
 * begins the next, so no time falls between two reports. `Init` has to store both pointers before
 * the warm-up in `SendRoutine` is over, because the routine uses them from then on.
 */
#include "game/analytics/performance_sender.h"

#include "engine/platform/platform.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/performance_evaluator.h"

namespace Corvane::Tarnwick {
namespace {

constexpr const char* kEventName = "_performance";
/// Keeps the slow frames of loading out of the first report.
constexpr float kWarmUpSeconds = 10;

Analytics::Parameters WithDevice(Analytics::Parameters report) {
  Platform& platform = Platform::Current();
  const DeviceFacts& device = platform.Device().Facts();
  return report.Add("device_id", platform.DeviceId())
      .Add("device_model", device.model)
      .Add("device_graphics_unit_name", device.graphicsName)
      .Add("device_os", device.operatingSystem);
}

}  // namespace

void PerformanceSender::Init(AnalyticsEvents& analyticsEvents, PerformanceEvaluator& evaluator) {
  analytics = &analyticsEvents;
  performance = &evaluator;
}

void PerformanceSender::Validate() const {
  CheckField(firstEventDelay >= 1, "firstEventDelay", "must be at least 1");
  // This wait is the only pause in the endless loop of `SendRoutine`.
  CheckField(eventFrequency >= 1, "eventFrequency", "must be at least 1");
}

Coroutine PerformanceSender::SendRoutine() {
  co_await WaitSeconds(kWarmUpSeconds);
  // Throws away what was gathered during the warm-up, so that the first report covers
  // `firstEventDelay` alone.
  performance->Reset();
  co_await WaitRealSeconds(static_cast<float>(firstEventDelay));
  analytics->Send(kEventName, WithDevice(performance->ReportAndReset()));
  while (true) {
    co_await WaitRealSeconds(static_cast<float>(eventFrequency));
    analytics->Send(kEventName, performance->ReportAndReset());
  }
}

}  // namespace Corvane::Tarnwick
