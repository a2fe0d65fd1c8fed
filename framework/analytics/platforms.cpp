/*
 * Delivers events to the services behind the platforms, each in the form it takes: typed values
 * for event analytics, text for attribution, and one readable line for the log. The tracker has
 * already matched the tags by the time these methods run, so they send whatever they are given.
 */
#include "framework/analytics/platforms.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "framework/analytics/analytics_settings.h"

namespace Corvane::Analytics {
namespace {

// A name alone is printed as it is. One text value gives ad_watched: 'placement' = 'shop', and a
// parameter list with a number and a flag gives done: ('level' = '3','won' = 'True').
std::string Describe(const GameEvent& event) {
  if (event.IsNameOnly()) return event.name;
  if (const auto* single = std::get_if<Parameters::Entry>(&event.details)) {
    const auto& [key, value] = *single;
    if (const int* number = std::get_if<int>(&value))
      return fmt::format("{}: '{}' = {})", event.name, key, *number);
    return fmt::format("{}: '{}' = '{}'", event.name, key, ToString(value));
  }

  std::vector<std::string> entries;
  // This get throws on any other shape, so the two checks above must come first.
  for (const auto& [key, value] : std::get<Parameters>(event.details).Dictionary()) {
    entries.push_back(fmt::format("'{}' = '{}'", key, ToString(value)));
  }
  return fmt::format("{}: ({})", event.name, fmt::join(entries, ","));
}

}  // namespace

void EventAnalyticsPlatform::TrackGameEvent(const GameEvent& event) {
  IEventAnalytics& service = Platform::Current().EventAnalytics();
  service.ReportEvent(event.name, event.AllParameters().Dictionary());
  // With the default list, "level_start" with a level number flushes, while a bare "level_start"
  // stays in the buffer until a later send.
  if (!event.IsNameOnly() && std::ranges::count(settings->flushEvents, event.name) > 0) {
    // Comes after ReportEvent so that this event goes out with those already waiting.
    service.SendEventsBuffer();
  }
}

void AttributionAnalyticsPlatform::TrackGameEvent(const GameEvent& event) {
  const Parameters parameters = event.AllParameters();
  IAttribution::Values values;
  // Values that differ only in type look alike after this: the number 3 and the text "3" both
  // arrive as "3".
  for (const auto& [key, value] : parameters.Dictionary()) values[key] = ToString(value);
  Platform::Current().Attribution().SendEvent(event.name, values);
}

void DebugAnalyticsPlatform::TrackGameEvent(const GameEvent& event) {
  Log::Info("Analytics event: <color=green>{}</color>", Describe(event));
}

}  // namespace Corvane::Analytics
