#pragma once

#include "engine/scene/component.h"
#include "game/analytics/analytics_events.h"

namespace Corvane::Tarnwick {

/// Reports a button's clicks. The button names "AnalyticsCaller.OnButtonClick" in its `onClick`.
class AnalyticsCaller : public Component {
 public:
  void Init(AnalyticsEvents& analyticsEvents) { analytics = &analyticsEvents; }

  void OnButtonClick() { analytics->Send(eventName); }

 private:
  std::string eventName;
  AnalyticsEvents* analytics = nullptr;

  FIELDS(AnalyticsCaller, (Component), (eventName), ());
};

}  // namespace Corvane::Tarnwick
