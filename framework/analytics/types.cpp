/*
 * Makes the two analytics settings assets known to the type registry.
 */
#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "framework/analytics/analytics_settings.h"

namespace Corvane {

void RegisterAnalyticsTypes(TypeRegistry& types) {
  types.Add<Analytics::EventAnalyticsSettings>();
  types.Add<Analytics::AttributionSettings>();
}

}  // namespace Corvane
