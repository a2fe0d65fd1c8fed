/*
 * Connects analytics to the container: the tracker, the platforms it sends to, and the objects
 * that start the services behind them. Each platform is bound under the shared platform interface,
 * which is how the tracker comes to receive a list of them. The two services start by different
 * routes, one through an initialiser bound in the container and the other through a module
 * initialiser handed to the caller.
 */
#include "framework/analytics/analytics_installers.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/attribution_tracker_callbacks.h"
#include "framework/analytics/platforms.h"
#include "framework/core/binding/settings_binding.h"

namespace Corvane::Analytics {
namespace {

// Init has to run before Initialize, which reads the key through a pointer that is null until
// then.
class EventAnalyticsInitializer : public IInitializable {
 public:
  void Init(const EventAnalyticsSettings& injectedSettings) { settings = &injectedSettings; }
  void Initialize() override { Platform::Current().EventAnalytics().Activate(settings->apiKey); }

 private:
  const EventAnalyticsSettings* settings = nullptr;
};

class AttributionInitializer : public IModuleInitializer {
 public:
  void Init(const AttributionSettings& injectedSettings) { settings = &injectedSettings; }

  void Prepare() override {
    // The listener's object is created before the service is initialised and started, so that it
    // is there for the first reports.
    Engine::Current().Get<Scenes>().Active().CreateChild("Attribution").Add<AttributionTrackerCallbacks>();
    IAttribution& service = Platform::Current().Attribution();
    // Set ahead of Initialize and Start, so that the debug choice already holds while they run.
    service.SetIsDebug(settings->isDebugLog);
    service.Initialize(settings->developerKey, settings->iosAppId);
    service.Start();
  }

 private:
  const AttributionSettings* settings = nullptr;
};

}  // namespace

void AnalyticsInstaller::InstallBindings(Container& container) { container.Bind<Analytics, IAnalytics>(); }

void EventAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<EventAnalyticsPlatform, IAnalyticsPlatform>();
  container.Bind<EventAnalyticsInitializer>();
  // Both classes bound above take these settings in their Init, the platform for its flush list
  // and the initialiser for its key.
  FromResourceSettings<EventAnalyticsSettings>(container);
}

void AttributionAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<AttributionAnalyticsPlatform, IAnalyticsPlatform>();
  // Here the settings serve the module initialiser, as the platform itself needs none.
  FromResourceSettings<AttributionSettings>(container);
}

// The object is made at once but not injected. Its settings stay null until InjectedBy is called
// with a container that has the bindings above, and Prepare must wait for that.
Injectable<IModuleInitializer> AttributionAnalyticsInstaller::ModuleInitializer() const {
  return Injectable<IModuleInitializer>::Of<AttributionInitializer>();
}

void DebugAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<DebugAnalyticsPlatform, IAnalyticsPlatform>();
}

}  // namespace Corvane::Analytics
