#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class AnalyticsEvents;
class PerformanceEvaluator;

/// Reports the frame rate at a steady pace of real time. The first report also describes the device.
class PerformanceSender : public Component {
 public:
  void Init(AnalyticsEvents& analyticsEvents, PerformanceEvaluator& evaluator);
  void Validate() const override;

 private:
  void Start() override { StartRoutine(SendRoutine()); }
  Coroutine SendRoutine();

  // Real seconds that the first report covers, and each later one.
  int firstEventDelay = 5;
  int eventFrequency = 60;

  AnalyticsEvents* analytics = nullptr;
  PerformanceEvaluator* performance = nullptr;

  FIELDS(PerformanceSender, (Component), (), (firstEventDelay, eventFrequency));
};

}  // namespace Corvane::Tarnwick
