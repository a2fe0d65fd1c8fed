/*
 * Declares the destinations an event can reach. Their tags are what callers use to address them,
 * so changing a tag here silently redirects the events sent with it.
 */
#pragma once

#include "framework/analytics/analytics.h"

namespace Corvane::Analytics {

class EventAnalyticsSettings;

// Settings must be injected before the first event that carries a value, since the flush check
// reads them.
class EventAnalyticsPlatform : public IAnalyticsPlatform {
 public:
  void Init(const EventAnalyticsSettings& injectedSettings) { settings = &injectedSettings; }

  std::vector<std::string> Tags() const override { return {"event-analytics", "am"}; }
  void TrackGameEvent(const GameEvent& event) override;

 private:
  const EventAnalyticsSettings* settings = nullptr;
};

/// Sends every value as text.
class AttributionAnalyticsPlatform : public IAnalyticsPlatform {
 public:
  std::vector<std::string> Tags() const override { return {"attribution", "af"}; }
  void TrackGameEvent(const GameEvent& event) override;
};

/// Writes every event to the log.
class DebugAnalyticsPlatform : public IAnalyticsPlatform {
 public:
  // This tag matches every event in the tracker, so the log also shows events addressed to other
  // platforms.
  std::vector<std::string> Tags() const override { return {kDebugTag}; }
  void TrackGameEvent(const GameEvent& event) override;
};

}  // namespace Corvane::Analytics
