/*
 * Writes events as lines of JSON to journals. `LocalEventAnalytics` gathers lines in `buffer` and
 * passes them on when it is full, on request or at the engine's `FlushEvent`; `LocalAttribution`
 * appends each event at once, but drops those sent before `Start`.
 */
#include "engine/services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Corvane {
namespace {

// A threshold rather than a limit: the buffer is checked after a line is added, so it can grow
// past this.
constexpr size_t kFullBufferBytes = 4096;

std::string EventLine(const std::string& name, Json parameters) {
  const Json event = {{"timeMs", Time::UtcNow().time_since_epoch().count()},
                      {"event", name},
                      {"parameters", std::move(parameters)}};
  // An indent of -1 keeps the event on one line, and `replace` substitutes invalid UTF-8 where
  // `dump` would otherwise throw.
  return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

LocalEventAnalytics::LocalEventAnalytics(Engine& engine)
    : flushing(engine.FlushEvent.Subscribe(this, &LocalEventAnalytics::SendEventsBuffer)) {}

void LocalEventAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Json members = Json::object();
  for (const auto& [key, value] : parameters) {
    // A key given twice keeps its last value.
    members[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
  }
  buffer += EventLine(name, std::move(members));
  if (buffer.size() >= kFullBufferBytes) SendEventsBuffer();
}

void LocalEventAnalytics::SendEventsBuffer() {
  // The buffer is emptied before the journal gets the text, so no line is handed over twice.
  if (!buffer.empty()) journal.Append(std::exchange(buffer, {}));
}

void LocalAttribution::Start() {
  if (!std::exchange(isStarted, true)) routines.Start(ReportConversion());
}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
  if (isStarted) journal.Append(EventLine(name, values));
}

void LocalAttribution::WriteLog(const std::string& callback, const std::string& data) {
  if (isDebug) Log::Info("Attribution: {} {}", callback, data);
}

Coroutine LocalAttribution::ReportConversion() {
  co_await WaitFrame();
  ConversionDataReceivedEvent.Raise(R"({"status":"organic"})");
}

}  // namespace Corvane
