#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace Corvane {

using AnalyticsValue = std::variant<int, double, bool, std::string>;
/// In the order they were given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// An event-analytics service. It gathers events and sends them when it sees fit, at the latest on quitting.
class IEventAnalytics {
 public:
  virtual ~IEventAnalytics() = default;

  virtual void Activate(const std::string& apiKey) = 0;
  virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
  virtual void SendEventsBuffer() = 0;
};

/// An install-attribution service. It sends nothing before `Start`.
class IAttribution {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~IAttribution() = default;

  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  /// The service's own log, which is silent unless it is in debug mode.
  virtual void WriteLog(const std::string& callback, const std::string& data) = 0;

  Event<const std::string&> ConversionDataReceivedEvent;
  Event<const std::string&> ConversionDataFailedEvent;
  Event<const std::string&> AppOpenAttributionReceivedEvent;
  Event<const std::string&> AppOpenAttributionFailedEvent;
};

}  // namespace Corvane
