#pragma once

#include "engine/scene/coroutine.h"
#include "engine/scene/engine.h"
#include "engine/services/analytics.h"
#include "engine/storage/journal.h"

namespace Corvane {

/// Stands in for an event-analytics service: each event becomes a line of JSON in the data folder.
class LocalEventAnalytics : public IEventAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit LocalEventAnalytics(Engine& engine);

  void Activate(const std::string&) override {}
  void ReportEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
  void SendEventsBuffer() override;

 private:
  Journal journal{kFileName};
  std::string buffer;
  Connection flushing;
};

/// Stands in for an attribution service in the same way. To it every install is organic.
class LocalAttribution : public IAttribution {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  explicit LocalAttribution(Engine&) {}

  void SetIsDebug(bool debug) override { isDebug = debug; }
  void Initialize(const std::string&, const std::string&) override {}
  void Start() override;
  void SendEvent(const std::string& name, const Values& values) override;
  void WriteLog(const std::string& callback, const std::string& data) override;

 private:
  Coroutine ReportConversion();

  Journal journal{kFileName};
  bool isDebug = false;
  bool isStarted = false;
  Routines routines;
};

}  // namespace Corvane
