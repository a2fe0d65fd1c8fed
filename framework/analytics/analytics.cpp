/*
 * Carries a tracked event from the templates of the analytics interface to the platforms. Track
 * offers the event to each bound platform in turn, and the tag decides which of them take it.
 * Platforms that want a plain dictionary get one from AllParameters, whatever shape the event has.
 */
#include "framework/analytics/analytics.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Corvane::Analytics {
namespace {

// An empty tag suits every platform. With "am", a platform tagged "event-analytics" and "am"
// accepts, one tagged "attribution" and "af" does not, and one tagged "debug" accepts whatever the
// tag.
bool Accepts(const IAnalyticsPlatform& platform, std::string_view tag) {
  return tag.empty() || std::ranges::any_of(platform.Tags(), [tag](const std::string& own) {
           return own == tag || own == IAnalyticsPlatform::kDebugTag;
         });
}

}  // namespace

// Returns a copy, which is empty for an event that is a name alone and has one entry for a single
// value.
Parameters GameEvent::AllParameters() const {
  if (const auto* parameters = std::get_if<Parameters>(&details)) return *parameters;
  Parameters all;
  if (const auto* single = std::get_if<Parameters::Entry>(&details)) all.Add(single->first, single->second);
  return all;
}

void Analytics::Track(std::string_view tag, const GameEvent& event) {
  if (platforms.empty()) Log::Warning("No analytics platforms connected");
  for (IAnalyticsPlatform* platform : platforms) {
    if (Accepts(*platform, tag)) Log::Guard([&] { platform->TrackGameEvent(event); });
  }
}

}  // namespace Corvane::Analytics
