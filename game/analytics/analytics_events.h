#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/analytics/analytics.h"

namespace Corvane {
class Asset;
}

namespace Corvane::Tarnwick {

class AnalyticsMap;
class World;

/// How the game reports progress. An asset goes by its key in the analytics map; one that the map does not
/// list sends nothing.
class AnalyticsEvents {
 public:
  static constexpr char kTrackingTag[] = "am";

  void Init(const AnalyticsMap& analyticsMap, Analytics::IAnalytics& injectedAnalytics);

  void Send(std::string eventName);
  void Send(std::string eventName, Analytics::Parameters parameters);

  void SendObjectAcquired(const Asset* asset) { SendKey(asset, ""); }
  void SendObjectAcquired(const Asset* asset, int number) { SendKey(asset, std::to_string(number)); }
  /// These end the name with the last open zone: "Tent2_Zone_3".
  void SendObjectAcquiredWithZoneTracking(const Asset* asset);
  void SendObjectAcquiredWithZoneTracking(const Asset* asset, int number);

 private:
  void SendKey(const Asset* asset, const std::string& suffix);
  std::string ZoneSuffix();

  const AnalyticsMap* events = nullptr;
  Analytics::IAnalytics* analytics = nullptr;
  Ref<World> world;
};

}  // namespace Corvane::Tarnwick
