/*
 * Declares the router and the installer that binds it. `Init` has to supply the bus before
 * `Subscribe` uses it; the connections made there are gathered in `subscriptions`, which
 * `Unsubscribe` clears.
 */
#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/ads/ad_types.h"
#include "framework/analytics/analytic_events_router.h"
#include "framework/core/modules/module_installer.h"

namespace Corvane::Tarnwick {

/// Turns the ad, tutorial and tooltip signals into analytics events.
class GameAnalyticEventsRouter : public Analytics::AnalyticEventsRouter {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

 private:
  void Subscribe() override;
  void Unsubscribe() override { subscriptions.Clear(); }

  // The body is in the .cpp file, which is enough while `Subscribe` there is the caller; a use
  // from another source file would not link.
  template <class Requested, class Started, class Watched>
  void SubscribeToAds(Ads::AdFormat format);
  void SendAdEvent(const char* name, Ads::AdFormat format, std::string_view placement, const char* result);
  void Send(Analytics::GameEvent event);

  SignalBus* signalBus = nullptr;
  Connections subscriptions;

  FIELDS(GameAnalyticEventsRouter, (Analytics::AnalyticEventsRouter), (), ());
};

class GameAnalyticsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override { container.Bind<GameAnalyticEventsRouter>(); }
};

}  // namespace Corvane::Tarnwick
