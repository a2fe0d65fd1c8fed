/*
 * Adds two analytics types to the registry, and lists the click handler of one under a string name
 * beside its member pointer.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/analytics/analytics_caller.h"
#include "game/analytics/performance_evaluator.h"
#include "game/analytics/performance_sender.h"

namespace Corvane::Tarnwick {

void RegisterGameAnalyticsTypes(TypeRegistry& types) {
  types.Add<AnalyticsCaller>().Method("OnButtonClick", &AnalyticsCaller::OnButtonClick);
  types.Add<PerformanceSender>();
}

}  // namespace Corvane::Tarnwick
