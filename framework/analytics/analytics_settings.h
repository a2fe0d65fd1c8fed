#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvane::Analytics {

class EventAnalyticsSettings : public Asset {
 public:
  std::string apiKey;
  /// Events that, when they come with parameters, are sent at once together with all that are waiting.
  std::vector<std::string> flushEvents{"level_start", "level_finish", "tutorial"};

  FIELDS(EventAnalyticsSettings, (Asset), (), (apiKey, flushEvents));
};

class AttributionSettings : public Asset {
 public:
  bool isDebugLog = false;
  std::string developerKey;
  std::string iosAppId;

  FIELDS(AttributionSettings, (Asset), (), (isDebugLog, developerKey, iosAppId));
};

}  // namespace Corvane::Analytics
