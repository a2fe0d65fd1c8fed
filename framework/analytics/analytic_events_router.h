#pragma once

#include "engine/core/fields.h"
#include "engine/inject/hooks.h"
#include "framework/analytics/analytics.h"

namespace Corvane::Analytics {

/// Base of what turns signals and game events into analytics events, for as long as its container lives.
/// A router with an `Init` of its own lists this base in `FIELDS`, so that both run.
class AnalyticEventsRouter : public IInitializable, public IDisposable {
 public:
  void Init(IAnalytics& injectedAnalytics) { analytics = &injectedAnalytics; }

  void Initialize() override { Subscribe(); }
  void Dispose() override { Unsubscribe(); }

 protected:
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

  IAnalytics* analytics = nullptr;
};

}  // namespace Corvane::Analytics
