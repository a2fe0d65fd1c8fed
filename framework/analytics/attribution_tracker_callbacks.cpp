/*
 * Subscribes to the four reports of the attribution service, two of success and two of failure,
 * and writes each to the service's log under its own name.
 */
#include "framework/analytics/attribution_tracker_callbacks.h"

#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/services/analytics.h"

namespace Corvane::Analytics {

void AttributionTrackerCallbacks::Awake() {
  // The service outlives a single scene, so its listener must too.
  Owner().KeepAcrossScenes();

  IAttribution& service = Platform::Current().Attribution();
  // The inner handler runs long after Awake has returned. It keeps only the pointer to the name,
  // so pass a string literal here and not a temporary.
  const auto logAs = [&](const char* name, const Event<const std::string&>& callback) {
    whileAlive +=
        callback.Subscribe([&service, name](const std::string& data) { service.WriteLog(name, data); });
  };
  logAs("ConversionDataReceived", service.ConversionDataReceivedEvent);
  logAs("ConversionDataFailed", service.ConversionDataFailedEvent);
  logAs("AppOpenAttributionReceived", service.AppOpenAttributionReceivedEvent);
  logAs("AppOpenAttributionFailed", service.AppOpenAttributionFailedEvent);
}

}  // namespace Corvane::Analytics
